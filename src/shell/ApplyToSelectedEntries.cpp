#include "shell/ApplyToSelectedEntries.h"

#include "engine/OXEntry.h"
#include "engine/notices/ChangeNotifier.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/OXThermoDialogBase.h"

namespace {

Result ApplyToEntry(const EntryOperation& operation, const ShownEntry& shown)
{
    OXEntry entry(Database());
    KV_TRY(entry.ReadById(shown.id));
    return operation(entry, shown);
}

bool IsRefusal(Result result)
{
    return result == Result::EntryInUse || result == Result::AccessDenied || result == Result::NotFound;
}

} // namespace

int ApplyToSelectedEntries(const EntryOperation& operation)
{
    const std::vector<ShownEntry> entries = Selection().Entries();
    const BulkChange oneNotice(Database());
    OXThermoDialogBase progress(MainWindow());
    int done = 0;
    int refused = 0;
    for (const ShownEntry& shown : entries) {
        if (entries.size() > 1 && !progress.Step(done++, std::ssize(entries)))
            break;
        const Result result = ApplyToEntry(operation, shown);
        if (IsRefusal(result))
            ++refused;
        else if (!Succeeded(result))
            break;
    }
    progress.End();
    return refused;
}
