// Shows a delimited text file record by record, lets the user map its columns to fields, and imports it.
#pragma once

#include "controls/drag/KVDragNDropDialog.h"
#include "database/exchange/text/ImportMapping.h"
#include "database/exchange/text/RecordBrowser.h"

#include <set>

class KVDragNDropListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class OXAsciiImportDialog : public KVDragNDropDialog {
public:
    explicit OXAsciiImportDialog(QWidget* parent);

    /// Opens the last file, or asks for one, and runs the dialog only if there is a file to show.
    void Run();

private:
    void LayOut();
    void ConnectLists();

    bool FindImportFile();
    bool LoadImportFile(const QString& fileName, const QByteArray& bytes);

    void StepRecord(bool (RecordBrowser::*step)());
    void FindNextOfType();
    void FillEmptyData();
    void ShowRecordAsType(EntryType type);
    void FillLists();
    void EnableButtons();

    bool IsUnmapped(int column) const;
    void MapColumn(FieldKind field, int column);
    void UnmapField(FieldKind field);

    bool CanClose() override;
    void RunImport();

    QComboBox* m_types;
    KVDragNDropListBox* m_fields;
    KVDragNDropListBox* m_values;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_fill;
    QPushButton* m_find;
    QCheckBox* m_skipFirst;
    QRadioButton* m_single;
    QRadioButton* m_mixed;
    QLabel* m_nameLabel;
    QLabel* m_pathLabel;

    QString m_fileName;
    std::optional<RecordBrowser> m_records;
    ImportMapping m_mapping;
    EntryType m_type = EntryType::Address;
    std::set<EntryType> m_shownTypes;
    /// The current record, perhaps with samples from others in its unmapped columns.
    QStringList m_shownValues;
    std::optional<QStringList> m_samples;
};
