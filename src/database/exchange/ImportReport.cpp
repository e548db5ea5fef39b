#include "database/exchange/ImportReport.h"

#include "engine/exchange/OXImportUIFunctor.h"
#include "os/Messages.h"

namespace {

constexpr int MostNamesShown = 10;

} // namespace

void ReportOmissions(const ImportOmissions& omissions)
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
    if (!lines.isEmpty())
        ShowInformation("Not everything could be imported.\n\n" + lines.join(u'\n'));
}
