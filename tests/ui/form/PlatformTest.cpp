// The desktop services behind the window: the pause and opening the home page.
#include "TestMain.h"

#include "ui/Platform.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

using namespace skerrow;

namespace {

// Notes whether it was painted while a pause lasted.
class TPaintWatch : public QWidget {
public:
    bool Pausing = false;
    bool PaintedWhilePausing = false;

protected:
    void paintEvent(QPaintEvent*) override { PaintedWhilePausing = PaintedWhilePausing || Pausing; }
};

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl& Url) { Opened << Url; }

private:
    QList<QUrl> Opened;

private slots:
    // A paint asked for during the pause happens during it, not after.
    void PauseKeepsTheWindowPainting()
    {
        TPaintWatch window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Asked for once the pause has started, from within its own event loop.
        QTimer::singleShot(0, &window, qOverload<>(&QWidget::update));
        QElapsedTimer clock;
        clock.start();
        window.Pausing = true;
        Pause(1000);
        window.Pausing = false;
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(window.PaintedWhilePausing);
    }

    // A timer of the default kind may fire up to 5 % early above a second (1,904 ms of 2,000); the
    // solution must stay on the board for the whole pause.
    void PauseLastsItsFullTime()
    {
        QElapsedTimer clock;
        clock.start();
        Pause(1100);
        QVERIFY2(clock.elapsed() >= 1100, qPrintable(QString::number(clock.elapsed())));
    }

    // A click made during a pause is handled when the pause is over, not during it, and not lost.
    void InputMadeDuringAPauseWaitsForItsEnd()
    {
        QPushButton button("press");
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        int clicks = 0;
        bool paused = false;
        QObject::connect(&button, &QPushButton::clicked, [&] { clicks += paused ? 100 : 1; });
        // Made once the pause has started, from within its own event loop.
        QTimer::singleShot(0, [&] {
            const QPointF centre = button.rect().center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(&button, new QMouseEvent(type, centre, button.mapToGlobal(centre),
                                                                     Qt::LeftButton,
                                                                     type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                      : Qt::NoButton,
                                                                     Qt::NoModifier));
        });
        paused = true;
        Pause(300);
        paused = false;
        QCOMPARE(clicks, 0);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 1);
    }

    void OpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://skerrow.example.org/" << true;
        QTest::newRow("http") << "http://skerrow.example.org/help" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://skerrow.example.org/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void OpensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        Opened.clear();
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        QCOMPARE(OpenWebPage(address), opened);
        QCOMPARE(Opened.size(), opened ? 1 : 0);
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
};

SKERROW_TEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
