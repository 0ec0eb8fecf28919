// The records module's entry: the object the program finds with QPluginLoader.
#include "records/RecordBook.h"
#include "records/RecordsModule.h"
#include "records/StatisticsDialog.h"

#include <QObject>

namespace skerrow {

class TRecordsPlugin : public QObject, public IRecordsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SkerrowRecordsModuleIid)
    Q_INTERFACES(skerrow::IRecordsModule)

public:
    std::unique_ptr<IRecordBook> OpenBook(const QString& Folder) override { return std::make_unique<TRecordBook>(Folder); }

    QDialog* StatisticsWindow(const QString& Folder, QWidget* Parent) override { return OpenStatisticsWindow(Folder, Parent); }
};

} // namespace skerrow

#include "RecordsPlugin.moc"
