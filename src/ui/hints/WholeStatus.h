// The status line's news kept whole: a message too long for the line carries all of it in the
// line's tooltip, and pointing at a menu item that has no tip of its own leaves the message
// standing instead of wiping it.
#pragma once

#include <QObject>

class QMainWindow;
class QStatusBar;

namespace skerrow {

class TWholeStatus : public QObject {
public:
    explicit TWholeStatus(QMainWindow& Window);

    // The width the status line has for its message now, as it draws it.
    int Room() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Fit();

    QMainWindow& Window;
    QStatusBar* Bar;
};

} // namespace skerrow
