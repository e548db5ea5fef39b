/*
 * Carries one translation run from the bytes of an old address file to new entries in the
 * database. An edition's driver calls TranslateRecords with its converter; AddAddress lets that
 * fill a fresh entry, cuts the fields to size and writes it, and Step then decides whether to go
 * on. Trouble with the old files travels through Stop and is shown later by ShowWhyStopped, while
 * the Result that is returned carries only failures from writing entries.
 */
#include "database/translate/older/AddressTranslation.h"

#include "database/translate/AddressRules.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "os/Messages.h"

#include <QDir>

namespace {
constexpr int MaxCustomFieldLength = 39;
constexpr int Century = 1900;
} // namespace

AddressTranslation::AddressTranslation(OXDatabase& database, QString path, QByteArray content, KeyFieldPlaces places,
                                       KVTaskFeedbackProtocol& feedback)
    : m_database(database)
    , m_path(std::move(path))
    , m_content(std::move(content))
    , m_places(std::move(places))
    , m_feedback(feedback)
{
}

Fallible<QByteArray> AddressTranslation::ReadSideFile(const QString& extension) const
{
    return ReadTable(QFileInfo(m_path).completeBaseName() + '.' + extension);
}

Fallible<QByteArray> AddressTranslation::ReadTable(const QString& fileName) const
{
    const QString path = FindFileIgnoringCase(QFileInfo(m_path).dir().filePath(fileName));
    return path.isEmpty() ? Result::FileNotFound : ReadFile(path);
}

Result AddressTranslation::TranslateRecords(int headerSize, int recordSize, const Converter& convert)
{
    const std::vector<ByteRecord> records = Source().Records(headerSize, recordSize);
    for (qint64 done = 0; const ByteRecord& source : records) {
        // The entry is written before Step is asked, so a Stop raised by the converter still lets
        // the current address through and ends the run after it.
        KV_TRY(AddAddress([&](EntryRecord& target) { return convert(source, target); }));
        if (!Step(++done, std::ssize(records)))
            return Result::Ok;
    }
    // Bytes left over behind the last whole record mean a cut file. With a header of 382 and
    // records of 379, 1140 bytes hold exactly two records, while 1200 leave 60 over and are
    // reported.
    if (Source().Size() != headerSize + std::ssize(records) * recordSize)
        Stop(text::CannotReadKelvaneFile);
    return Result::Ok;
}

Result AddressTranslation::AddAddress(const std::function<bool(EntryRecord&)>& fill)
{
    OXEntry entry(m_database);
    entry.InitNew(EntryType::Address);
    EntryRecord& record = entry.Record();
    // The older files fill an empty salutation, initial or e-mail address with blanks. They stay empty here: blanks
    // would be printed before the name and be taken for an address by the mail commands.
    if (!fill(record))
        return Result::Ok;
    CutToFieldLengths(record.address);
    // Line ends are shortened first, so that the limit counts the characters that are really kept.
    record.text = record.text.replace("\r\n", "\n").left(EntryRecord::MaxTextLength);
    return entry.WriteImported();
}

bool AddressTranslation::Step(qint64 done, qint64 total)
{
    return !m_stopReason && m_feedback.Step(done, total);
}

void AddressTranslation::Stop(const QString& reason)
{
    if (!m_stopReason)
        m_stopReason = reason;
}

void AddressTranslation::ShowWhyStopped() const
{
    if (m_stopReason)
        ShowInformation(*m_stopReason, text::ProductName);
}

void AddressTranslation::SetKeyFields(EntryRecord& record, const QStringList& values) const
{
    // Places and values run in parallel, so the counter also advances for a key without a place:
    // with places {none, 3}, the second value goes to custom field 3. Values missing at the end of
    // the list count as empty.
    for (int pass = 0; const std::optional<int>& place : m_places) {
        const QString value = values.value(pass++);
        if (place)
            record.customFields.at(*place) = value.left(MaxCustomFieldLength);
    }
}

QString AddressTranslation::AddCategories(EntryRecord& record, const std::vector<OldCategory>& categories) const
{
    const WhoCatPart part = m_database.IsNetwork() ? WhoCatPart::SharedNames : WhoCatPart::PersonalNames;
    const WhoCatKind kind{WhoCatFamily::Categories, part};
    QString overflow;
    for (const auto& [code, name] : categories) {
        // After the first failure the table is not asked again, and all remaining categories join
        // the overflow lines.
        const Fallible<OXWhoCatItem> item =
            overflow.isEmpty() ? m_database.WhoCat().FindOrAddItem({kind, code, name}) : Result::TableFull;
        if (item)
            record.categories |= item->AsSet();
        else
            overflow += code + " - " + name + '\n';
    }
    return overflow;
}

PackedDateTime DateOrToday(int year, int month, int day)
{
    const bool exists = year >= FirstYear && year <= LastYear && QDate::isValid(year, month, day);
    return exists ? PackedDateTime(year, month, day, DateToday().Minute()) : DateToday();
}

PackedDateTime DateOrToday(const QString& year, const QString& month, const QString& day)
{
    // "94" becomes 1994 and "05" becomes 1905. Empty or unreadable parts turn into 0, which is no
    // valid month or day, so the result is today.
    return DateOrToday(Century + year.toInt(), month.toInt(), day.toInt());
}
