// One run over an address file of the older planner: what the drivers of its four editions share.
#pragma once

#include "database/translate/ByteRecord.h"
#include "engine/OXEntry.h"
#include "os/KVTaskFeedbackProtocol.h"

namespace text {
inline constexpr char CannotReadKelvaneFile[] =
    "Unable to read from Kelvane file.\nKelvane file is corrupted or missing.";
inline constexpr char CannotOpenNoteFile[] = "Unable To Open Kelvane Note File";
inline constexpr char CannotReadNoteFile[] =
    "Unable to read from Kelvane Note file.\nKelvane Note file is corrupted or missing.";
} // namespace text

/// For each of the old key fields, the custom field that receives it, if any.
using KeyFieldPlaces = std::vector<std::optional<int>>;

struct OldCategory {
    QString code;
    QString name;
};

class AddressTranslation {
public:
    /// Fills the address from one record. False passes the record over.
    using Converter = std::function<bool(const ByteRecord& source, EntryRecord& target)>;

    AddressTranslation(OXDatabase& database, QString path, QByteArray content, KeyFieldPlaces places,
                       KVTaskFeedbackProtocol& feedback);

    ByteRecord Source() const { return ByteRecord(m_content); }
    /// The file of the source's name with another extension, or of that name in its directory, in whatever case.
    Fallible<QByteArray> ReadSideFile(const QString& extension) const;
    Fallible<QByteArray> ReadTable(const QString& fileName) const;

    /// Writes an address for each record. A last record that is cut short is reported, not written.
    Result TranslateRecords(int headerSize, int recordSize, const Converter& convert);
    /// Writes the address that `fill` makes, unless that returns false.
    Result AddAddress(const std::function<bool(EntryRecord&)>& fill);
    /// False once the user has cancelled or a side file has failed.
    bool Step(qint64 done, qint64 total);
    /// Ends the run after the current entry. The first reason given is the one that ShowWhyStopped tells.
    void Stop(const QString& reason);
    /// Once the progress has gone, so that the message stands over the window that asked for the translation.
    void ShowWhyStopped() const;

    void SetKeyFields(EntryRecord& record, const QStringList& values) const;
    /// Gives the record these categories, and returns those that the table has no room for as lines for the note.
    QString AddCategories(EntryRecord& record, const std::vector<OldCategory>& categories) const;

private:
    OXDatabase& m_database;
    QString m_path;
    QByteArray m_content;
    KeyFieldPlaces m_places;
    KVTaskFeedbackProtocol& m_feedback;
    std::optional<QString> m_stopReason;
};

/// That day at the current minute, or today when there is no such day.
PackedDateTime DateOrToday(int year, int month, int day);
/// The same for a date whose year has two digits.
PackedDateTime DateOrToday(const QString& year, const QString& month, const QString& day);
