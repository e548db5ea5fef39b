/*
 * Converts a Tenzari database item by item into entries of the open database.
 * ConvertTenzariDatabase checks access and opens the files before it creates a Conversion; Run
 * first adds the names, then reads, fills and writes an entry for each item. Cut addresses and
 * names that found no room do not stop the run: they are gathered on the way, and ReportLosses
 * tells of them at the end, even after a failure, since the entries written until then stay.
 */
#include "database/translate/tenzari/TenzariConversion.h"

#include "database/translate/AddressRules.h"
#include "database/translate/tenzari/TenzariFiles.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/record/UserAccess.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "shell/ShellTexts.h"

namespace {

constexpr int UserNameInLogName = 8;

class Conversion {
public:
    Conversion(OXDatabase& database, const TenzariFiles& files)
        : m_database(database)
        , m_files(files)
    {
    }

    Result Run(KVTaskFeedbackProtocol& feedback)
    {
        // No items at all, or a definition file that is too short, counts as damage.
        const std::vector<ByteRecord> items = m_files.Items();
        if (items.empty())
            return Result::Damaged;

        // A name that finds no room now is counted with the entries that need it.
        for (const auto& [kind, name] : m_files.Names(m_database.IsNetwork()))
            static_cast<void>(m_database.WhoCat().FindOrAddItem({kind, name}));
        for (qint64 done = 0; done < std::ssize(items) && feedback.Step(done, std::ssize(items)); ++done) {
            // NotFound, which ReadText gives for an item without usable text, skips the item;
            // every other failure ends the run.
            if (const Result result = ConvertItem(items[done]); result != Result::NotFound)
                KV_TRY(result);
        }
        return Result::Ok;
    }

    void ReportLosses() const
    {
        if (m_unassigned > 0) {
            ShowInformation(QString("Unable to add all Who/Categories: %1 Entr%2 Added To Standard Assignment")
                                .arg(m_unassigned)
                                .arg(m_unassigned == 1 ? "y" : "ies"));
        }
        if (m_log.isEmpty())
            return;
        const QString path = LogPath();
        if (WriteFile(path, m_log.toUtf8(), FileAccess::OwnerOnly) != Result::Ok)
            ShowInformation("Logging of database conversion disabled.", text::ProductName);
        else
            ShowInformation("Some addresses were too long and had to be truncated. See log file " + path +
                            " for original addresses.");
    }

private:
    Result ConvertItem(const ByteRecord& item)
    {
        OXEntry entry(m_database);
        // The type has to be set first, since ReadDetails and ReadText go by it. The entry is
        // written only at the end, so an item that fails in between is not written half filled.
        entry.InitNew(TenzariFiles::TypeOf(item));
        EntryRecord& record = entry.Record();
        FreeFormAddress address;
        KV_TRY(m_files.ReadDetails(item, record));
        KV_TRY(m_files.ReadText(item, record, address));
        if (record.type == EntryType::Address)
            SetAddress(record, address);
        else
            Assign(record, item);
        return entry.WriteImported();
    }

    void SetAddress(EntryRecord& record, const FreeFormAddress& source)
    {
        record.address = PlaceAddress(source);
        // Only a cut address is logged, with its lines as the source had them.
        if (!CutToFieldLengths(record.address))
            return;
        QStringList names{source.lastName, source.firstName};
        names.removeAll({});
        m_log += names.join(", ") + '\n' + source.lines + "\n\n";
    }

    /// The record keeps the user's standard assignment unless all its names can be had.
    void Assign(EntryRecord& record, const ByteRecord& item)
    {
        // Starts with the standard assignees, so an item with only a category keeps them. An item
        // without a category gets an empty set.
        std::map<WhoCatFamily, WhoCatBitSet> sets{{WhoCatFamily::Assignees, record.assignees}};
        for (const auto& [kind, name] : m_files.NamesOf(item, m_database.IsNetwork())) {
            const Fallible<OXWhoCatItem> found = m_database.WhoCat().FindOrAddItem({kind, name});
            if (!found) {
                // Returning here leaves the record untouched, even if the first name was found,
                // and counts the entry once.
                ++m_unassigned;
                return;
            }
            sets[kind.family] = found->AsSet();
        }
        record.assignees = sets[WhoCatFamily::Assignees];
        record.categories = sets[WhoCatFamily::Categories];
    }

    QString LogPath() const
    {
        // At most eight characters of the user's name are used; a slash among them would otherwise
        // act as a directory separator in the path.
        const QString user = m_database.WhoCat().GetName(OXWhoCatItem::OfUser(m_database.CurrentUser()));
        return m_database.Path() + user.left(UserNameInLogName).replace('/', '_') + ".LOG";
    }

    OXDatabase& m_database;
    // Held by reference: the files must outlive the conversion.
    const TenzariFiles& m_files;
    int m_unassigned = 0;
    QString m_log;
};

} // namespace

Result ConvertTenzariDatabase(OXDatabase& database, const QString& path, KVTaskFeedbackProtocol& feedback)
{
    if (!database.Access().CanAdd()) {
        ShowInformation(text::MembershipRequired, text::ProductName);
        return Result::AccessDenied;
    }
    TenzariFiles files;
    if (const Result opened = files.Open(path); opened != Result::Ok) {
        ShowInformation("Unable to open database.", text::ProductName);
        return opened;
    }

    Conversion conversion(database, files);
    const Result result = conversion.Run(feedback);
    feedback.End();
    ReportError(result, "The conversion was stopped.");
    conversion.ReportLosses();
    return result;
}
