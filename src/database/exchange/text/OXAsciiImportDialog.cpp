/*
 * Lets the user assign the columns of a text file to the fields of an entry type, and then runs
 * the import. Run loads the last file or asks for one, and LoadImportFile sets up the record
 * browser, the mapping and the shown values together. From then on ShowRecordAsType sets the shown
 * type, while MapColumn and UnmapField change the mapping; the two lists are rebuilt from the
 * mapping each time. Accepting the dialog goes through CanClose, which remembers the mapping and
 * imports with it.
 */
#include "database/exchange/text/OXAsciiImportDialog.h"

#include "database/exchange/ExchangeHelp.h"
#include "database/exchange/ImportReport.h"
#include "database/exchange/text/KVConfirmAsciiDelimiter.h"
#include "database/exchange/text/KVDBAsciiImport.h"
#include "database/exchange/text/KVDragNDropListBox.h"
#include "engine/tables/FieldNames.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/FileDialogs.h"
#include "ui/OXThermoDialogBase.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

// A value of exactly 50 characters is shown whole; one of 51 is cut to 46 and three dots, 49 in
// all.
constexpr int LongestValueShown = 50;
constexpr int ShortenedValueLength = 46;
constexpr int FieldNameWidth = 150;
constexpr int FieldListWidth = 190;
constexpr QSize ValueListSize{460, 260};

constexpr std::pair<EntryType, const char*> TypeTitles[] = {
    {EntryType::Schedule, "Schedule"}, {EntryType::Task, "Tasks"},       {EntryType::Address, "Address Book"},
    {EntryType::Note, "Notes"},        {EntryType::Message, "Messages"}, {EntryType::PhoneCall, "Phone Log"},
    {EntryType::Expense, "Expenses"},
};

QString FormatFieldValue(const QString& value)
{
    if (value.isEmpty())
        return "~empty~";
    QString shown = value.size() > LongestValueShown ? value.left(ShortenedValueLength) + "..." : value;
    // Line breaks become spaces so that the value stays on one line of the list.
    return shown.replace(u'\r', u' ').replace(u'\n', u' ');
}

/// The button takes the name of the shown type: wide enough for any, so that the row does not jump.
void FitEveryTypeName(QRadioButton& button)
{
    int widest = 0;
    for (const auto& [type, title] : TypeTitles) {
        button.setText(title);
        widest = std::max(widest, button.sizeHint().width());
    }
    button.setMinimumWidth(widest);
}

void OnKey(QWidget* list, Qt::Key key, std::function<void()> action)
{
    // With WidgetShortcut the key acts only while the list itself has the focus, so Space still
    // toggles buttons and check boxes elsewhere in the dialog.
    new QShortcut(key, list, list, std::move(action), Qt::WidgetShortcut);
}

} // namespace

OXAsciiImportDialog::OXAsciiImportDialog(QWidget* parent)
    : KVDragNDropDialog(help::AsciiImport, parent, "Importing from ASCII")
    , m_types(Named<QComboBox>("types"))
    , m_fields(Named<KVDragNDropListBox>("fields", 1))
    , m_values(Named<KVDragNDropListBox>("values", 2))
    , m_previous(CreateButton("previous", "<< &Previous", this, [this] { StepRecord(&RecordBrowser::Previous); }))
    , m_next(CreateButton("next", "&Next >>", this, [this] { StepRecord(&RecordBrowser::Next); }))
    , m_fill(CreateButton("fill", "Fill  ~empty~ data.", this, [this] { FillEmptyData(); }))
    , m_find(CreateButton("find", "Find", this, [this] { FindNextOfType(); }))
    , m_skipFirst(Named<QCheckBox>("skipFirst", "&SKIP first"))
    , m_single(Named<QRadioButton>("single"))
    , m_mixed(Named<QRadioButton>("mixed", "Mi&xed"))
    , m_nameLabel(CreateLabel({}))
    , m_pathLabel(CreateLabel({}))
{
    for (const auto& [type, title] : TypeTitles)
        m_types->addItem(title, static_cast<int>(type));
    LayOut();
    ConnectLists();
    // Connected only after the items are added: the first addItem() moves the current index from
    // -1 to 0, and ShowRecordAsType would then use m_records before a file is loaded. The items
    // follow the order of TypeTitles, so the index fits both.
    connect(m_types, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowRecordAsType(TypeTitles[index].first); });
    connect(m_single, &QRadioButton::toggled, this, &OXAsciiImportDialog::EnableButtons);
}

void OXAsciiImportDialog::LayOut()
{
    Button(QDialogButtonBox::Ok)->setText("&Import");
    QPushButton* browse = CreateButton("browse", "&Browse", this, [this] {
        if (!FindImportFile())
            reject();
    });
    m_fields->setFixedWidth(FieldListWidth);
    m_fields->setToolTip("Drag a field onto a value, or press Space to put it on the current value");
    m_values->setToolTip("Drag a field back to the left, or press Delete, to unmap it");
    m_values->setMinimumSize(ValueListSize);
    m_values->setColumnWidth(0, FieldNameWidth);
    m_pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FitEveryTypeName(*m_single);

    Body()->addLayout(Row({CreateLabel("Entry &Types:", m_types), m_types, Stretch, m_nameLabel, browse}));
    Body()->addLayout(Row({Column({CreateLabel("&Unmapped fields:", m_fields), m_fields}),
                           Column({CreateLabel("&Mapped fields:", m_values), m_values})}),
                      1);
    Body()->addLayout(Row({m_fill, m_find, Stretch, m_previous, m_next}));
    Body()->addLayout(
        Row({Group("Type to Import", Row({m_single, m_mixed})),
             Group("First ascii record -", Row({m_skipFirst, CreateLabel("has field names."), Stretch}))}));
    Body()->addWidget(m_pathLabel);
}

void OXAsciiImportDialog::ConnectLists()
{
    // A row of the value list is also the column's number in the file, so the row can be used as a
    // column without conversion.
    m_values->acceptsAt = [this](int column) { return IsUnmapped(column); };
    m_values->dropped = [this](FieldKind field, int column) { MapColumn(field, column); };
    // Unmapping does not depend on the place of the drop, so the field list accepts one anywhere.
    m_fields->acceptsAt = [](int) { return true; };
    m_fields->dropped = [this](FieldKind field, int) { UnmapField(field); };
    for (KVDragNDropListBox* list : {m_fields, m_values}) {
        AddSource(list);
        AddTarget(list);
    }
    // A list without a current row gives -1. That yields FieldKind::None as the field, or a column
    // that IsUnmapped rejects, so the keys then change nothing.
    OnKey(m_fields, Qt::Key_Space,
          [this] { MapColumn(m_fields->FieldAt(m_fields->CurrentRow()), m_values->CurrentRow()); });
    OnKey(m_values, Qt::Key_Delete, [this] { UnmapField(m_values->FieldAt(m_values->CurrentRow())); });
}

void OXAsciiImportDialog::Run()
{
    const QString lastFile = ImportMapping::LastFile();
    // A last file that is missing or unreadable comes to LoadImportFile as empty bytes and fails
    // there before the delimiter is asked, so the user goes straight to the choice of a file. The
    // dialog is executed only once a file is loaded, as its buttons work on m_records.
    if (LoadImportFile(lastFile, lastFile.isEmpty() ? QByteArray() : ReadFile(lastFile).ValueOr({})) ||
        FindImportFile())
        Execute();
}

bool OXAsciiImportDialog::FindImportFile()
{
    const FileRequest request{.title = "Finding Ascii Import File",
                              .path = m_fileName,
                              .filter = "Exported Ascii data (*.asc *.csv *.txt);;All Files (*)"};
    // The loop ends only with a loaded file or a cancelled choice. A failed attempt does not alter
    // m_fileName, so the request stays valid for each round.
    while (true) {
        const QString fileName = AskFileToOpen(isVisible() ? this : parentWidget(), request);
        if (fileName.isEmpty())
            return false;
        const Fallible<QByteArray> bytes = ReadFile(fileName);
        // An unreadable file sends the user back to the choice, as does one that holds no text.
        if (!Succeeded(bytes.Status(), text::UnableToOpenImportFile))
            continue;
        if (LoadImportFile(fileName, *bytes))
            return true;
        ShowInformation("Selected file does NOT appear to contain valid ascii data.");
    }
}

// Members are assigned only after the text has proved readable as records, so a false result
// leaves the file loaded before, and its mapping, in place.
bool OXAsciiImportDialog::LoadImportFile(const QString& fileName, const QByteArray& bytes)
{
    const QString text = DecodeTextFile(bytes);
    if (text.trimmed().isEmpty())
        return false;
    const Delimiter proposal = GuessDelimiter(text).value_or(Delimiter::CommaAndQuotes);
    const Delimiter delimiter = KVConfirmAsciiDelimiter::Ask(isVisible() ? this : parentWidget(), proposal);
    const std::optional<RecordBrowser> records = RecordBrowser::Open({text, delimiter});
    if (!records)
        return false;

    // The records must be set before the radio button is checked below, because its toggled signal
    // runs EnableButtons, which reads them.
    m_records = records;
    m_fileName = fileName;
    m_nameLabel->setText(QFileInfo(fileName).fileName());
    m_pathLabel->setText(fileName);
    m_mapping = ImportMapping::RememberedFor(fileName);
    m_shownTypes.clear();
    m_samples.reset();
    m_shownValues = m_records->Record();
    (m_mapping.type ? m_single : m_mixed)->setChecked(true);

    // A remembered type holds even where the first record has a heading such as "Address".
    const bool remembersType = m_mapping.type && !m_mapping.columns.empty();
    // A file that is not remembered also has a single type, addresses, but no columns, which tells
    // the two apart. For such a file, or a mixed one, the first record decides the type, and
    // Address stands in where it names none.
    ShowRecordAsType(remembersType ? *m_mapping.type
                                   : m_mapping.TypeNamedBy(m_shownValues).value_or(EntryType::Address));
    return true;
}

void OXAsciiImportDialog::StepRecord(bool (RecordBrowser::*step)())
{
    // A step that fails leaves the shown values as they are, including filled-in samples.
    if (!std::invoke(step, *m_records))
        return EnableButtons();
    m_shownValues = m_records->Record();
    const EntryType type = m_mapping.TypeNamedBy(m_shownValues).value_or(m_type);
    // A record that names another type than the shown one means that the file is mixed, so that
    // choice is made for the user. A record that names none keeps the shown type.
    if (type != m_type)
        m_mixed->setChecked(true);
    ShowRecordAsType(type);
}

void OXAsciiImportDialog::FindNextOfType()
{
    // A record that names no type gives nothing, which does not equal m_type, so it is passed
    // over.
    if (!m_records->FindNext([this](const QStringList& record) { return m_mapping.TypeNamedBy(record) == m_type; }))
        return;
    m_shownValues = m_records->Record();
    ShowRecordAsType(m_type);
}

void OXAsciiImportDialog::FillEmptyData()
{
    // The samples are gathered once per file; LoadImportFile resets them.
    if (!m_samples)
        m_samples = m_records->Samples();
    for (int column = 0; column < m_shownValues.size(); ++column) {
        // value() gives an empty string for a column beyond the samples, so at() below is reached
        // only with a valid index. Just the shown copy of the record changes: the import reads the
        // file itself.
        if (IsUnmapped(column) && !m_samples->value(column).isEmpty())
            m_shownValues[column] = m_samples->at(column);
    }
    FillLists();
}

void OXAsciiImportDialog::ShowRecordAsType(EntryType type)
{
    m_type = type;
    // Without the blocker, setting the index would emit currentIndexChanged and call this method
    // again.
    const QSignalBlocker blocker(m_types);
    m_types->setCurrentIndex(m_types->findData(static_cast<int>(type)));
    m_single->setText(m_types->currentText());
    m_find->setText("Find next " + m_types->currentText());

    // A remembered mapping may have columns that the file no longer has. Another type's record cannot tell.
    FieldOrder& columns = m_mapping.columns[type];
    const qsizetype shownColumns = std::min<qsizetype>(m_shownValues.size(), ImportMapping::MaxColumns);
    // The browser's record is asked, not m_shownValues, which may hold samples from other records.
    const bool isOfType = m_mapping.TypeNamedBy(m_records->Record()).value_or(type) == type;
    // The first time a type is shown for a file, its columns take exactly the record's width;
    // after that they only grow. Twelve remembered columns and a first record of 8 fields give 8,
    // a later record of 10 gives 10, and one of 9 then changes nothing. A record of 90 fields
    // gives 85, the limit.
    if (isOfType && (m_shownTypes.insert(type).second || std::ssize(columns) < shownColumns))
        columns.resize(shownColumns, FieldKind::None);
    FillLists();
    EnableButtons();
}

// A field stands on the left exactly while no column is mapped to it, so both lists follow from
// the mapping alone and any change to it must end here.
void OXAsciiImportDialog::FillLists()
{
    std::vector<KVDragNDropListBox::Line> fields;
    for (const FieldKind field : OfferedFields(m_type)) {
        if (m_mapping.ColumnOf(m_type, field) < 0)
            fields.push_back({field, {FieldDisplayName(CurrentDatabase(), m_type, field)}});
    }
    m_fields->SetLines(fields);

    std::vector<KVDragNDropListBox::Line> values;
    // Unmapped columns get a line too; leaving one out would shift the rows against the column
    // numbers.
    for (int column = 0; column < m_shownValues.size(); ++column) {
        const FieldKind field = m_mapping.FieldAt(m_type, column);
        values.push_back(
            {field, {FieldDisplayName(CurrentDatabase(), m_type, field), FormatFieldValue(m_shownValues[column])}});
    }
    m_values->SetLines(values);
}

// Needs a loaded file, and must run after each change of record or of the single and mixed choice.
void OXAsciiImportDialog::EnableButtons()
{
    m_previous->setEnabled(m_records->HasPrevious());
    m_next->setEnabled(m_records->HasNext());
    m_fill->setEnabled(m_single->isChecked());
    m_find->setEnabled(!m_single->isChecked());
}

bool OXAsciiImportDialog::IsUnmapped(int column) const
{
    // Columns 0 to 84 can be mapped. ColumnsFromText reads back no more than that, so a later one
    // would be lost from the remembered mapping.
    return column >= 0 && column < ImportMapping::MaxColumns && m_mapping.FieldAt(m_type, column) == FieldKind::None;
}

void OXAsciiImportDialog::MapColumn(FieldKind field, int column)
{
    // Map indexes the column as it is given, so this test also keeps out the -1 of a drop below
    // the last line.
    if (IsUnmapped(column))
        m_mapping.Map(m_type, column, field);
    FillLists();
}

void OXAsciiImportDialog::UnmapField(FieldKind field)
{
    // Clears the field from each column that holds it. FieldKind::None is replaced by itself,
    // which changes nothing.
    std::ranges::replace(m_mapping.columns[m_type], field, FieldKind::None);
    FillLists();
}

bool OXAsciiImportDialog::CanClose()
{
    // The mapping has no type of its own choice until now: the radio buttons and the shown type
    // settle it here, before both the memory and the import use it.
    m_mapping.type = m_mixed->isChecked() ? std::nullopt : std::optional(m_type);
    // Remembered before the import runs, so that the user's mapping is kept even when the import
    // fails or is cancelled.
    m_mapping.Remember(m_fileName);
    RunImport();
    return true;
}

void OXAsciiImportDialog::RunImport()
{
    DelimitedReader reader = m_records->Start();
    // Reading one record moves the reader past the headings, and Import goes on from the reader's
    // place.
    if (m_skipFirst->isChecked())
        static_cast<void>(reader.ReadRecord());

    KVDBAsciiImport importer(CurrentDatabase(), m_mapping);
    OXThermoDialogBase progress(this, "Ascii Import Progress");
    progress.Begin("Importing...");
    // Counted before the import, as both reports take this number to tell what has been added.
    const qint64 entriesBefore = CountVisibleEntries();
    const Result result = importer.Import(reader, progress);
    progress.End();

    // Damaged is told apart because it comes from the reading pass, before any entry is written.
    // Other failures may leave entries behind, so their report is given the earlier count.
    if (result == Result::Damaged)
        ShowWarning("The file ends in the middle of a quoted field, so nothing was imported.\n"
                    "It may have been cut short, or use another delimiter.");
    else if (result != Result::Ok)
        ReportImportFailure(result, entriesBefore, ImportRetry::AddsThemAgain);
    else
        ReportImport(entriesBefore, importer.Omissions());
}
