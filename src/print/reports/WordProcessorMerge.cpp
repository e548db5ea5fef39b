/*
 * Turns the entries of a report into merge records, writes them to disk as a quoted,
 * comma-separated data file, and opens a letter in the word processor. A record is a list of name
 * and value pairs in the order of MergeFields, and the data lines, the numbered names in the
 * command file and the starter letter all depend on that order. With a driver choice, the command
 * file is written as well, both files are read back, and the letter is copied once per record into
 * a merged document, which is then opened. Otherwise the letter itself is opened, with the data
 * file beside it. The paths lie in one directory, which is created on demand for the owner alone.
 */
#include "print/reports/WordProcessorMerge.h"

#include "engine/OXDatabase.h"
#include "engine/tables/FieldNames.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "os/Paths.h"
#include "print/reports/ReportEntries.h"
#include "print/reports/WordProcessors.h"
#include "ui/OXThermoDialogBase.h"
#include "viewkit/render/OXOutputEntry.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Written after each line and used again to split the files in ReadMergeFiles, so both sides must
// change together.
constexpr char LineEnd[] = "\r\n";
// These marks enclose a field name in the letter. A letter that the user has already reworded
// contains them, so with other marks MergeIntoTemplate would leave its fields unfilled.
constexpr char FieldMarkOpen[] = "\u00AB";
constexpr char FieldMarkClose[] = "\u00BB";

using Record = MergeRecord;

/// The fields of a merge record; the address is the chosen one, or the other one when that is empty.
std::vector<FieldKind> MergeFields(bool work)
{
    using enum FieldKind;
    // PlainTemplate picks fields by position: 0 to 5 are these, 6 to 12 the seven address fields,
    // 13 to 16 the emails, 17 the nickname and 18 to 23 the phones. Inserting a field anywhere but
    // at the end shifts the lines of the starter letter.
    std::vector<FieldKind> fields{Salutation, FirstName, Initial, LastName, JobTitle, Company};
    const FieldKind first = work ? WorkAddress1 : HomeAddress1;
    for (int index = 0; index < 7; ++index)
        fields.push_back(FieldAt(first, index));
    for (const FieldKind field :
         {Email1, Email2, Email3, Email4, Nickname, Phone1, Phone2, Phone3, Phone4, Phone5, Phone6})
        fields.push_back(field);
    return fields;
}

// Phones are kept in an array apart from the text fields, so they are tried first. A field without
// text gives an empty string, which keeps its place in the record.
QString FieldValue(const EntryRecord& record, FieldKind field)
{
    if (const int index = FieldIndex(field, FieldKind::Phone1, FieldKind::Phone6); index >= 0)
        return record.address.phones[index].GetPart(PhonePart::Complete);
    const QString* text = record.TextField(field);
    return text ? *text : QString();
}

// The names depend only on the address asked for, not on the one found, so the records of one run
// all carry the same names. That is why the first record can supply the header and the numbered
// names for the rest.
Record RecordOf(const OXDatabase& database, const EntryRecord& record, PrintedAddress address)
{
    const AddressPlace wanted = address == PrintedAddress::Work ? AddressPlace::Work : AddressPlace::Home;
    const AddressPlace place = PlaceWithAddress(record.address, wanted);
    Record fields;
    // The two lists have the same length and order, and the size of the record so far is the
    // position in both. If home is wanted but the work address is used, position 6 takes its value
    // from WorkAddress1 and its name from HomeAddress1.
    for (const FieldKind field : MergeFields(place == AddressPlace::Work)) {
        // Both addresses go by the name of the chosen one, so that a letter needs one set of fields.
        const FieldKind named = MergeFields(wanted == AddressPlace::Work)[fields.size()];
        fields.emplace_back(CleanFieldName(FieldDisplayName(database, EntryType::Address, named)),
                            FieldValue(record, field));
    }
    return fields;
}

// Makes one value that SplitDataLine can take apart again: 5" disk, large becomes "5"" disk,
// large", where the quotes shield the comma. Line breaks come back as spaces.
QByteArray Quoted(const QString& value)
{
    QString text = value;
    // A record takes one line.
    text.replace(u'"', "\"\"").replace(u'\n', u' ').replace(u'\r', u' ');
    return '"' + text.toUtf8() + '"';
}

QByteArray DataLine(const QStringList& values)
{
    QByteArrayList quoted;
    for (const QString& value : values)
        quoted << Quoted(value);
    return quoted.join(',') + LineEnd;
}

// The header line is written only for the driver, and ReadMergeFiles drops the first line on that
// account. Without records the data is empty.
QByteArray DataFile(const std::vector<Record>& records, bool withNames)
{
    QByteArray data;
    if (withNames && !records.empty()) {
        QStringList names;
        for (const auto& [name, value] : records.front())
            names << name;
        data += DataLine(names);
    }
    for (const Record& record : records) {
        QStringList values;
        for (const auto& [name, value] : record)
            values << value;
        data += DataLine(values);
    }
    return data;
}

// Needs at least one record, as the names and the recipient come from the first;
// RunWordProcessorMerge stops earlier when there are none. ReadMergeFiles uses the numbered names
// and the MergeFile path, so their form must stay in step with it.
QByteArray CommandFile(const std::vector<Record>& records, const WordProcessorChoice& processor)
{
    QByteArray file = QByteArray("[Authoring Fields]") + LineEnd;
    // The count is what the merge driver has always been given, whatever the number of lines below.
    file += QByteArray("Number of fields=21") + LineEnd;
    const Record& first = records.front();
    for (std::size_t index = 0; index < first.size(); ++index)
        file += QString("%1=%2").arg(index + 1).arg(first[index].first).toUtf8() + LineEnd;
    file += QByteArray("[Recipient]") + LineEnd;
    for (const auto& [name, value] : first)
        file += (name + '=' + value).toUtf8() + LineEnd;
    file += QByteArray("[Settings]") + LineEnd;
    file += ("WordProcessor=" + processor.name).toUtf8() + LineEnd;
    // A single letter gives 0, two or more give 1.
    file += QByteArray("Merge=") + (records.size() == 1 ? "0" : "1") + LineEnd;
    file += ("MergeFile=" + QDir::toNativeSeparators(MergeDataFile())).toUtf8() + LineEnd;
    return file;
}

/// The values of one line of the data file: each in double quotes, a quote inside doubled, separated by commas.
QStringList SplitDataLine(const QString& line)
{
    QStringList values;
    QString value;
    bool quoted = false;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const QChar character = line[index];
        // Inside quotes, two quotes in a row stand for one, and the second is skipped. The line
        // "a""b","c" thus gives a"b and c. This test must precede the next one, which would take
        // the first of the pair as the closing quote.
        if (quoted && character == u'"' && index + 1 < line.size() && line[index + 1] == u'"') {
            value += u'"';
            ++index;
        } else if (character == u'"') {
            quoted = !quoted;
        } else if (character == u',' && !quoted) {
            // Hands over the finished value and leaves an empty one for the next.
            values << std::exchange(value, {});
        } else {
            value += character;
        }
    }
    // The last value has no comma after it, so it is added here; an empty line gives one empty
    // value.
    return values << value;
}

/// The lines of a section of the command file, up to the next section.
QStringList SectionLines(const QStringList& lines, const QString& section)
{
    const qsizetype start = lines.indexOf(section);
    if (start < 0)
        return {};
    QStringList found;
    for (qsizetype index = start + 1; index < lines.size() && !lines[index].startsWith(u'['); ++index)
        found << lines[index];
    return found;
}

/// What follows "key=" in the lines, or nothing.
std::optional<QString> ValueOf(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        // The equals sign belongs to the comparison, so that key 1 does not match a line such as
        // 12=Phone.
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return std::nullopt;
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

/// A letter with every field of a merge record, for the user to reword in the word processor.
QByteArray PlainTemplate(const Record& fields)
{
    // Only the name of the field goes into the letter, between the marks; the values of the record
    // are not used.
    const auto field = [&](qsizetype index) {
        return QString(FieldMarkOpen) + fields[static_cast<std::size_t>(index)].first + FieldMarkClose;
    };
    QStringList lines{field(0) + ' ' + field(1) + ' ' + field(3),
                      field(4),
                      field(5),
                      field(6),
                      field(7),
                      field(9) + ", " + field(10) + ' ' + field(11),
                      field(12),
                      QString(),
                      "Dear " + field(1) + ','};
    QString body;
    for (const QString& line : lines)
        body += "<text:p text:style-name=\"Standard\">" + Escaped(line) + "</text:p>\n";
    const QString document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                             "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                             "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                             "office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
                             "<office:styles><style:style style:name=\"Standard\" style:family=\"paragraph\"/>"
                             "<style:style style:name=\"NextLetter\" style:family=\"paragraph\">"
                             "<style:paragraph-properties fo:break-before=\"page\"/></style:style></office:styles>\n"
                             "<office:body><office:text>\n" +
                             body + "</office:text></office:body></office:document>\n";
    return document.toUtf8();
}

// An existing letter is left alone, since it may hold the user's wording. The starter letter is
// written only when there is none.
Result EnsureTemplate(const Record& fields)
{
    if (QFileInfo::exists(MergeTemplateFile()))
        return Result::Ok;
    return WriteFile(MergeTemplateFile(), PlainTemplate(fields), FileAccess::OwnerOnly);
}

// Collects one record per address that the report's entries yield. A failed or cancelled step ends
// the gathering, and its status goes to the caller in place of the records.
Fallible<std::vector<Record>> GatherRecords(const ReportParams& params, QWidget* parent)
{
    OXThermoDialogBase progress(parent, "Formatting");
    ReportEntries entries(params, progress);
    // A range of selected entries goes ahead without running the query.
    if (params.rangeKind != RangeKind::Selected)
        KV_TRY(params.query.Run(progress));
    std::vector<Record> records;
    KV_TRY(entries.ForEachAddress([&](const OXOutputEntry& entry) {
        records.push_back(RecordOf(params.query.Database(), entry.Record(), params.address));
        return Result::Ok;
    }));
    return records;
}

void RemoveMergeFiles()
{
    QFile::remove(MergeDataFile());
    QFile::remove(MergeCommandFile());
}

// The command file goes second, as it points to the data file. Without a driver, one left from an
// earlier run is removed, because it would describe other data. If either write fails, both files
// go, so no half of a pair remains.
Result WriteMergeFiles(const ReportParams& params, const std::vector<Record>& records)
{
    const bool throughDriver = params.wordProcessor.throughDriver;
    Result written = WriteFile(MergeDataFile(), DataFile(records, throughDriver), FileAccess::OwnerOnly);
    if (written == Result::Ok && throughDriver)
        written = WriteFile(MergeCommandFile(), CommandFile(records, params.wordProcessor), FileAccess::OwnerOnly);
    else if (written == Result::Ok)
        QFile::remove(MergeCommandFile());
    if (written != Result::Ok)
        RemoveMergeFiles();
    return written;
}

} // namespace

// Each path function passes through here, so asking for a path also creates the directory and sets
// its permissions again.
QString MergeDirectory()
{
    const QString directory = Paths::DataDirectory() + "/merge";
    QDir().mkpath(directory);
    QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return directory;
}

QString MergeDataFile()
{
    return MergeDirectory() + "/kvaddres.dat";
}

QString MergeCommandFile()
{
    return MergeDirectory() + "/kvaddres.cmd";
}

QString MergeTemplateFile()
{
    return MergeDirectory() + "/letter.fodt";
}

QString MergedDocumentFile()
{
    return MergeDirectory() + "/merged.fodt";
}

// Removes the prefix of the address kind, then all but letters and digits: "Work - Zip Code"
// becomes "ZipCode". A cleaned name therefore holds no equals sign, comma, quote or field mark
// that could upset the files or the letter.
QString CleanFieldName(const QString& name)
{
    QString cleaned = name;
    for (const char* prefix : {"Work - ", "Home - "}) {
        if (cleaned.startsWith(QLatin1String(prefix)))
            cleaned.remove(0, static_cast<qsizetype>(strlen(prefix)));
    }
    cleaned.removeIf([](QChar character) { return !character.isLetterOrNumber(); });
    return cleaned;
}

// Repeats what lies inside the office:text element for each record and keeps the head, with its
// styles, and the tail once. An empty result means that no such element was found. A field is
// filled only where its marks and name stand as unbroken text.
QString MergeIntoTemplate(const QString& flatDocument, const std::vector<Record>& records)
{
    // The search leaves out the closing bracket because the tag may carry attributes; the content
    // starts after the next bracket. A missing bracket gives -1 + 1 = 0, hence the test for zero
    // or less below.
    const qsizetype bodyStart = flatDocument.indexOf("<office:text");
    const qsizetype contentStart = flatDocument.indexOf(u'>', bodyStart) + 1;
    const qsizetype contentEnd = flatDocument.indexOf("</office:text>", contentStart);
    if (bodyStart < 0 || contentStart <= 0 || contentEnd < 0)
        return {};
    const QString letter = flatDocument.mid(contentStart, contentEnd - contentStart);
    QString merged;
    for (const Record& record : records) {
        QString copy = letter;
        for (const auto& [name, value] : record)
            copy.replace(QString(FieldMarkOpen) + name + FieldMarkClose, Escaped(value));
        // The paragraph's style breaks the page before it, so each letter after the first starts
        // on a new page.
        if (!merged.isEmpty())
            merged += "<text:p text:style-name=\"NextLetter\"/>";
        merged += copy;
    }
    return flatDocument.left(contentStart) + merged + flatDocument.mid(contentEnd);
}

// Takes the field names from the command file and the values from the data file that it names, and
// pairs them by position.
Fallible<std::vector<MergeRecord>> ReadMergeFiles(const QString& commandFile)
{
    const Fallible<QByteArray> command = ReadFile(commandFile);
    KV_TRY(command.Status());
    const QStringList commandLines = QString::fromUtf8(*command).split(LineEnd);
    // The fields are numbered from 1; the count above them is not to be trusted.
    const QStringList fieldLines = SectionLines(commandLines, "[Authoring Fields]");
    QStringList names;
    // Asks for 1, 2, 3 and so on until a number is missing, so a gap in the numbering ends the
    // list.
    while (const std::optional<QString> name = ValueOf(fieldLines, QString::number(names.size() + 1)))
        names << *name;
    const std::optional<QString> dataFile = ValueOf(SectionLines(commandLines, "[Settings]"), "MergeFile");
    if (names.isEmpty() || !dataFile)
        return Result::Failed;

    const Fallible<QByteArray> data = ReadFile(QDir::fromNativeSeparators(*dataFile));
    KV_TRY(data.Status());
    // The line end after the last record leaves an empty part, which would otherwise count as a
    // record of one value and fail the size test below.
    QStringList dataLines = QString::fromUtf8(*data).split(LineEnd, Qt::SkipEmptyParts);
    // The first line names the fields.
    if (dataLines.isEmpty())
        return Result::Failed;
    dataLines.removeFirst();
    std::vector<MergeRecord> records;
    for (const QString& line : dataLines) {
        const QStringList values = SplitDataLine(line);
        // One line with too few or too many values rejects the whole file, as its values could
        // land under the wrong names.
        if (values.size() != names.size())
            return Result::Failed;
        MergeRecord& record = records.emplace_back();
        for (qsizetype index = 0; index < names.size(); ++index)
            record.emplace_back(names[index], values[index]);
    }
    return records;
}

// The steps build on each other: gather, write the files, make sure of the letter, merge if a
// driver is chosen, then open the result.
Result RunWordProcessorMerge(const ReportParams& params, QWidget* parent)
{
    const Fallible<std::vector<Record>> records = GatherRecords(params, parent);
    // Cancelling is the user's own choice and passes without a message, so it is tested before
    // Succeeded.
    if (records.Status() == Result::Cancelled)
        return Result::Cancelled;
    if (!Succeeded(records.Status(), "The addresses could not be gathered."))
        return records.Status();
    if (records->empty()) {
        ShowInformation("There is nothing to print.");
        return Result::Cancelled;
    }
    if (!Succeeded(WriteMergeFiles(params, *records), "The merge files could not be written."))
        return Result::Failed;
    QString document = MergeTemplateFile();
    if (params.wordProcessor.throughDriver) {
        KV_TRY(EnsureTemplate(records->front()));
        // The merge reads what was written, as another word processor's driver would.
        const Fallible<std::vector<Record>> written = ReadMergeFiles(MergeCommandFile());
        if (!Succeeded(written.Status(), "The merge files could not be read."))
            return Result::Failed;
        const Fallible<QByteArray> letter = ReadFile(MergeTemplateFile());
        // An unreadable letter and one without a text body both end as an empty string and share
        // the warning below.
        const QString merged =
            letter.Status() == Result::Ok ? MergeIntoTemplate(QString::fromUtf8(*letter), *written) : QString();
        if (merged.isEmpty()) {
            ShowWarning("The letter " + MergeTemplateFile() + " is no OpenDocument text.");
            return Result::Failed;
        }
        if (!Succeeded(WriteFile(MergedDocumentFile(), merged.toUtf8(), FileAccess::OwnerOnly),
                       "The merged letters could not be written."))
            return Result::Failed;
        document = MergedDocumentFile();
    } else {
        KV_TRY(EnsureTemplate(records->front()));
    }
    // Opens the merged letters after a driver run, or else the letter with its field marks still
    // in place.
    LaunchExternalMailMerge(params.wordProcessor, document);
    return Result::Ok;
}
