/*
 * Puts the outcome of an import into words for the user. The number of added entries is the
 * difference between two counts of the visible entries: the caller takes one with
 * CountVisibleEntries before the import, and the report takes the other at its end. What was
 * matched or left out comes from the counters that the import kept.
 */
#include "database/exchange/ImportReport.h"

#include "engine/exchange/OXImportUIFunctor.h"
#include "engine/query/KVViewQuery.h"
#include "os/Messages.h"
#include "shell/Shell.h"

namespace {

constexpr int MostNamesShown = 10;

QString Counted(qint64 count, const char* one, const char* many)
{
    // The singular text holds its own number, so only the plural needs a place marker. Zero takes
    // the plural: "0 entries were added".
    return count == 1 ? QString(one) : QString(many).arg(count);
}

/// How many entries were added, then what became of those that were there already.
QString AddedEntries(qint64 count, const ImportMatches& matches)
{
    // With 3 added, 2 unchanged, 1 kept and 1 replaced, this gives "3 entries were added; 3 were
    // already there; 1 replaced the entry there." The first part is there even for zero.
    QStringList parts{Counted(count, "1 entry was added", "%1 entries were added")};
    // Whether the user kept an entry by the answer to a question or it had not changed, it is as it was.
    if (const int alreadyThere = matches.unchanged + matches.kept; alreadyThere > 0)
        parts << Counted(alreadyThere, "1 was already there", "%1 were already there");
    if (matches.replaced > 0)
        parts << Counted(matches.replaced, "1 replaced the entry there", "%1 replaced the entries there");
    return parts.join("; ") + '.';
}

QStringList OmissionLines(const ImportOmissions& omissions)
{
    const std::pair<int, const char*> counts[] = {
        {omissions.refused, "Entries that are in use, or that you have no right to write: %1"},
        {omissions.unusable, "Records of another type, or without data in the mapped fields: %1"},
        {omissions.shortenedNotes, "Notes that were too long, and lost their end: %1"},
    };
    // Counters at zero give no line, so an empty list means that nothing was left out.
    // ReportImport relies on this to choose its message.
    QStringList lines;
    for (const auto& [count, text] : counts) {
        if (count > 0)
            lines << QString(text).arg(count);
    }
    if (!omissions.lostNames.isEmpty()) {
        // Twelve lost names show the first ten and then ", ...", while exactly ten show no dots.
        const QString more = omissions.lostNames.size() > MostNamesShown ? ", ..." : "";
        lines << "Names that could not be added: " + omissions.lostNames.mid(0, MostNamesShown).join(", ") + more;
    }
    return lines;
}

} // namespace

qint64 CountVisibleEntries()
{
    // Both counts of a report must come from this same query, or their difference would mean
    // nothing.
    KVViewQuery everything(CurrentDatabase());
    everything.SelectAll();
    const Fallible<OXEntrySet> ids = everything.CollectSearchIds();
    // A query that fails counts as no entries, without a message of its own.
    return ids ? ids->Count() : 0;
}

void ReportImportFailure(Result result, qint64 entriesBefore, ImportRetry retry)
{
    if (result == Result::Cancelled)
        return;
    // The difference can fall below zero, for instance when the second count fails and gives 0,
    // and is then reported as nothing added.
    const qint64 added = std::max<qint64>(CountVisibleEntries() - entriesBefore, 0);
    QString text = text::UnableToImport;
    if (added == 0) {
        text += "\nNo entries were added.";
    } else {
        text += '\n' + Counted(added, "1 entry was added before the failure, and stays in the database.",
                               "%1 entries were added before the failure, and stay in the database.");
        // The caller must know whether its import recognises entries that are already there, since
        // the advice to the user turns into its opposite.
        text += retry == ImportRetry::SkipsThem
                    ? "\nImporting the file again adds only the entries that are not there yet."
                    : "\nImporting the same file again would add them a second time.";
    }
    ReportError(result, text);
}

void ReportImport(qint64 entriesBefore, const ImportOmissions& omissions, const ImportMatches& matches)
{
    // Entries that replace the ones they came from add nothing, and entries for others may be out of sight.
    const qint64 added = std::max<qint64>(CountVisibleEntries() - entriesBefore, 0);
    const QString result = AddedEntries(added, matches);
    const QStringList omitted = OmissionLines(omissions);
    if (omitted.isEmpty())
        ShowInformation(result);
    else
        ShowInformation(result + "\n\nNot everything could be imported.\n\n" + omitted.join(u'\n'));
}
