// The print module's entry: the object the program finds with QPluginLoader, which shows the
// pages in Qt's print preview and prints them from there.
#include "ui/print/PaperPainter.h"
#include "ui/print/PrintModule.h"

#include <QObject>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace skerrow {

namespace {

// Paints Pages on Printer, each on its own sheet, scaled to the sheet when its paper differs;
// the pages outside the printer's page range are left out. Returns how many were painted.
int PaintPages(QPrinter& Printer, const std::vector<paper::TPage>& Pages)
{
    QPainter Painter;
    const QPageRanges Ranges = Printer.pageRanges();
    int Painted = 0;
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        if (!Ranges.isEmpty() && !Ranges.contains(static_cast<int>(i) + 1))
            continue;
        if (Painted == 0) {
            if (!Painter.begin(&Printer))
                return 0;
        } else if (!Printer.newPage()) {
            break;
        }
        const QRectF Sheet = Printer.paperRect(QPrinter::DevicePixel);
        Painter.setTransform(PageToTarget(Pages[i], QRectF(0, 0, Sheet.width(), Sheet.height())));
        PaintPage(Painter, Pages[i]);
        ++Painted;
    }
    return Painted;
}

} // namespace

class TPrintPlugin : public QObject, public IPrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SkerrowPrintModuleIid)
    Q_INTERFACES(skerrow::IPrintModule)

public:
    TPrinted Preview(const std::vector<paper::TPage>& Pages, const QString& Title, QWidget* Parent) override
    {
        QPrinter Printer(QPrinter::HighResolution);
        Printer.setDocName(Title);
        // The pages hold their own margins: the painter reaches the whole sheet.
        Printer.setFullPage(true);
        if (!Pages.empty())
            Printer.setPageSize(QPageSize(QSizeF(Pages[0].Width, Pages[0].Height), QPageSize::Point));
        Printer.setPageOrientation(QPageLayout::Portrait);

        TPrinted Result;
        QPrintPreviewDialog Dialog(&Printer, Parent);
        Dialog.setObjectName(QStringLiteral("PrintPreview"));
        Dialog.setWindowTitle(Title);
        QObject::connect(&Dialog, &QPrintPreviewDialog::paintRequested, &Dialog,
                         [&](QPrinter* Target) { Result.Pages = PaintPages(*Target, Pages); });
        Result.Printed = Dialog.exec() == QDialog::Accepted;
        if (!Result.Printed)
            Result.Pages = 0;
        Result.Printer = Printer.outputFormat() == QPrinter::PdfFormat ? Printer.outputFileName() : Printer.printerName();
        return Result;
    }
};

} // namespace skerrow

#include "PrintPlugin.moc"
