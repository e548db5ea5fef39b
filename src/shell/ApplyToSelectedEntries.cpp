/*
 * Runs an operation over the selected entries one after another, reading each from the database by
 * its id just before its turn. Refused entries are counted and passed over; another failure, or
 * Cancel, ends the batch with the count so far.
 */
#include "shell/ApplyToSelectedEntries.h"

#include "engine/OXEntry.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/OXThermoDialogBase.h"
#include "ui/WaitCursor.h"

namespace {

Result ApplyToEntry(const EntryOperation& operation, const ShownEntry& shown)
{
    OXEntry entry(CurrentDatabase());
    // If the entry cannot be read, the operation is not called. One that is gone counts as
    // refused.
    KV_TRY(entry.ReadById(shown.id));
    return operation(entry, shown);
}

bool IsRefusal(Result result)
{
    return result == Result::EntryInUse || result == Result::AccessDenied || result == Result::NotFound;
}

/// The progress of a batch over several entries. It shows from the first entry on, so that Cancel is there at once.
class OXSelectThermoDlg : public OXThermoDialogBase {
public:
    explicit OXSelectThermoDlg(const EntryOperation& operation)
        : OXThermoDialogBase(MainWindow())
        , m_operation(operation)
    {
    }

    /// Returns how many entries were refused.
    int RunOverSelection(const std::vector<ShownEntry>& entries)
    {
        const WaitCursor wait;
        const bool showsProgress = entries.size() > 1;
        int refused = 0;
        for (std::size_t done = 0; done < entries.size(); ++done) {
            // Asked before the entry is touched: cancelling at "Entry 3 of 5" leaves the first two
            // done and the third unchanged. A single entry skips this step and its progress
            // display.
            if (showsProgress && !Step(done, entries.size()))
                break;
            const Result result = ApplyToEntry(m_operation, entries[done]);
            if (IsRefusal(result))
                ++refused;
            else if (!Succeeded(result))
                break;
        }
        End();
        return refused;
    }

    bool Step(qint64 done, qint64 total) override
    {
        SetText(QString("Entry %1 of %2").arg(done + 1).arg(total));
        ShowProgress(done, total);
        return !WasCancelled();
    }

private:
    // A reference, so the operation must outlive the dialog.
    const EntryOperation& m_operation;
};

} // namespace

// An empty selection gives 0.
int ApplyToSelectedEntries(const EntryOperation& operation)
{
    return OXSelectThermoDlg(operation).RunOverSelection(Selection().Entries());
}
