/*
 * Edits the recipients of an entry, with an icon for each user's answer. Recipients that are
 * already stored under the entry's id stay in the set, whatever is unmarked.
 */
#include "whocat/assign/MailToAssignmentDialog.h"

#include "engine/OXEntry.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Icons.h"
#include "whocat/WhoCatHelp.h"

namespace {

QIcon IconOf(RecipientMark mark)
{
    switch (mark) {
    case RecipientMark::Answered:
        return Icon("whocat/answered");
    case RecipientMark::Accepted:
        return Icon("whocat/accepted");
    case RecipientMark::Declined:
        return Icon("whocat/declined");
    case RecipientMark::None:
        break;
    }
    return {};
}

WhocatDialog::Lists RecipientLists(const EntryHeader& entry, bool readOnly)
{
    // Both functions hold a reference to the entry, so the header must outlive the dialog.
    return {
        .family = WhoCatFamily::Assignees,
        .personal = false,
        .readOnly = readOnly,
        .keepGroup = false,
        .filter = [&entry] { return OXWhoCatFilter::MailTo(CurrentDatabase(), entry); },
        .painter = [&entry](const OXWhoCatItem& user) { return IconOf(RecipientMarkOf(entry, user.slot)); },
    };
}

WhoCatBitSet StoredRecipients(EntryId id)
{
    OXEntry stored(CurrentDatabase());
    // A new entry has no id; for it, or when reading fails, nobody counts as having been sent the
    // message.
    return id != NoEntry && stored.ReadById(id) == Result::Ok ? stored.Record().recipients : WhoCatBitSet();
}

} // namespace

MailToAssignmentDialog::MailToAssignmentDialog(QWidget* parent, EntryHeader& entry, bool readOnly)
    : WhocatAssignmentDialog(help::SendTo, parent, entry.type == EntryType::Schedule ? "Notify" : "Send To",
                             RecipientLists(entry, readOnly), entry.recipients)
    , m_entry(entry)
{
}

bool MailToAssignmentDialog::CanClose()
{
    if (IsReadOnly())
        return true;
    const WhoCatBitSet alreadySent = StoredRecipients(m_entry.id);
    // Only users on the list can have been unmarked. With 3 and 5 stored, 3 and 4 offered and only
    // 4 marked, the missing 3 brings the warning, while 5 does not matter.
    if (!Selection().Contains(alreadySent & Offered()))
        ShowWarning("Cannot retract message already sent.  Arrows reinstated.");
    // The base class writes the marks into m_entry.recipients, so the stored recipients must be
    // added after it. In the example above the set ends with 3, 4 and 5.
    WhocatAssignmentDialog::CanClose();
    m_entry.recipients = (m_entry.recipients | alreadySent).Only(WhoCatPart::SharedNames);
    return true;
}
