#include "database/exchange/ImportReport.h"

#include "engine/exchange/OXImportUIFunctor.h"
#include "engine/query/KVViewQuery.h"
#include "os/Messages.h"
#include "shell/Shell.h"

namespace {

constexpr int MostNamesShown = 10;

QString AddedEntries(qint64 count)
{
    return count == 1 ? "1 entry was added." : QString("%1 entries were added.").arg(count);
}

QStringList OmissionLines(const ImportOmissions& omissions)
{
    const std::pair<int, const char*> counts[] = {
        {omissions.refused, "Entries that are in use, or that you have no right to write: %1"},
        {omissions.unusable, "Records of another type, or without data in the mapped fields: %1"},
        {omissions.shortenedNotes, "Notes that were too long, and lost their end: %1"},
    };
    QStringList lines;
    for (const auto& [count, text] : counts) {
        if (count > 0)
            lines << QString(text).arg(count);
    }
    if (!omissions.lostNames.isEmpty()) {
        const QString more = omissions.lostNames.size() > MostNamesShown ? ", ..." : "";
        lines << "Names that could not be added: " + omissions.lostNames.mid(0, MostNamesShown).join(", ") + more;
    }
    return lines;
}

} // namespace

qint64 CountVisibleEntries()
{
    KVViewQuery everything(Database());
    everything.SelectAll();
    const Fallible<OXEntrySet> ids = everything.CollectSearchIds();
    return ids ? ids->Count() : 0;
}

void ReportImport(qint64 entriesBefore, const ImportOmissions& omissions)
{
    // Entries that replace the ones they came from add nothing, and entries for others may be out of sight.
    const QString added = AddedEntries(std::max<qint64>(CountVisibleEntries() - entriesBefore, 0));
    const QStringList omitted = OmissionLines(omissions);
    if (omitted.isEmpty())
        ShowInformation(added);
    else
        ShowInformation(added + "\n\nNot everything could be imported.\n\n" + omitted.join(u'\n'));
}
