// Asks for the format, the entries and the file of an export, and runs it.
#pragma once

#include "database/exchange/export/RunExport.h"
#include "database/exchange/intellilink/IntellilinkOptions.h"
#include "ui/OXMergeDialog.h"

class FieldOrderPage;
class FileNameRow;
class KVThermometerFeedback;
class OXODListBox;
class QButtonGroup;
class WhichEntriesBox;

class OXExportDialog : public OXMergeDialog {
public:
    explicit OXExportDialog(QWidget* parent);

    /// While the export runs, this stops it.
    void reject() override;

private:
    void AddFormats();
    void AddFormat(const QString& title, const QString& icon, QWidget* page);
    void ShowOptions();
    ExportRequest Request() const;

    bool CanClose() override;
    void SaveSettings(const ExportRequest& request) const;
    void Run(const ExportRequest& request);

    OXODListBox* m_formats;
    WhichEntriesBox* m_whichEntries;
    FieldOrderPage* m_fieldOrders;
    FileNameRow* m_file;
    KVThermometerFeedback* m_progress;
    QButtonGroup* m_names;
    QButtonGroup* m_archiveModes;
    IntellilinkOptions m_translators{TranslatorJob::Export};
    /// For each row of the list of formats.
    std::vector<QWidget*> m_formatPages;
};
