/*
 * Lets the user choose between discarding what belongs to an item and handing it to an heir, and
 * carries out the deletion while the dialog is still open. The heirs are gathered once at
 * construction, and the list and the combo box share their order. Users and other items take the
 * same path but differ in wording, in candidates and in the database call at the end.
 */
#include "whocat/setup/KVDeleteSharedWCItem.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/Icons.h"
#include "ui/OXThermoDialogBase.h"
#include "whocat/WhoCatHelp.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct Wording {
    const char* question;
    const char* discard;
    const char* transfer;
    const char* progressTitle;
};

constexpr Wording UserWording{"What should be done with user's entries, rights, and responsibilities?",
                              "Delete entries and don't reassign rights and responsibilites.",
                              "Transfer entries, rights, and responsibilities to another user.",
                              "Delete User Progress"};
constexpr Wording ItemWording{"There are entries assigned to this item.", "Don't transfer entries to another item",
                              "Transfer entries to another item", "Delete Progress"};

/// A deletion is one transaction, which cannot be stopped and has no steps to count.
class DeletionProgress : public OXThermoDialogBase {
public:
    DeletionProgress(QWidget* parent, const QString& title, const QString& text)
        : OXThermoDialogBase(parent, title)
    {
        Button(QDialogButtonBox::Cancel)->setEnabled(false);
        SetText(text);
        ShowProgress(0, 0);
    }
};

bool WantsRetry()
{
    const ErrorReport report{.text = "In order to perform this operation, you must have exclusive access to the "
                                     "database.  Please have other users exit Kelvane Organizer and try again.",
                             .caption = text::ProductName,
                             .buttons = MessageButtons::RetryCancel,
                             .defaultAnswer = {}};
    return ShowMessage(report) == Answer::Retry;
}

// A group is never treated as a user here, even if IsUser holds for it, so it gets the wording and
// the deletion of an ordinary item.
bool IsUserName(const OXWhoCatItem& item)
{
    return !item.kind.IsGroup() && CurrentDatabase().WhoCat().IsUser(item);
}

} // namespace

KVDeleteSharedWCItem::KVDeleteSharedWCItem(QWidget* parent, const OXWhoCatItem& item)
    : OXDialog(CurrentDatabase().WhoCat().IsUser(item) ? help::DeleteUser : help::None, parent,
               IsUserName(item) ? "Deleting User" : "Deleting")
    , m_item(item)
    , m_isUser(IsUserName(item))
    , m_transfer(Named<QRadioButton>("transfer"))
    , m_heir(Named<QComboBox>("heir"))
{
    const Wording& wording = m_isUser ? UserWording : ItemWording;
    auto* discard = Named<QRadioButton>("discard", wording.discard);
    discard->setChecked(true);
    m_transfer->setText(wording.transfer);
    Body()->addLayout(Column({CreateLabel(wording.question), discard, m_transfer, m_heir}));

    FillHeirs();
    QSizePolicy keepsItsPlace = m_heir->sizePolicy();
    // The combo box keeps its space while hidden, so the dialog doesn't change its layout when the
    // transfer button is toggled.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_heir->setSizePolicy(keepsItsPlace);
    // This matches the discard button being checked at the start; toggled fires only on a change
    // and would not hide the box by itself.
    m_heir->hide();
    connect(m_transfer, &QRadioButton::toggled, m_heir, &QWidget::setVisible);
}

void KVDeleteSharedWCItem::FillHeirs()
{
    const KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    const WhoCatFamily family = m_item.kind.family;
    // A user's successor must be a user. Anything else can go to a shared item in use of the same
    // family. The item itself is taken out, or it could inherit from itself.
    const WhoCatBitSet candidates = m_isUser ? CurrentDatabase().Users().AllUsers() : whoCat.InUse(family).Shared();
    m_heirs = whoCat.ItemsOf(family, candidates.Without(m_item.AsSet()));
    // One combo entry per heir, in the order of m_heirs; CanClose uses the current index to look
    // the heir up, so neither may be sorted or filtered alone.
    for (const OXWhoCatItem& heir : m_heirs)
        m_heir->addItem(heir.kind.IsGroup() ? Icon("whocat/group") : QIcon(), whoCat.GetName(heir));
}

bool KVDeleteSharedWCItem::CanClose()
{
    std::optional<OXWhoCatItem> heir;
    if (m_transfer->isChecked()) {
        // With no heirs the combo box has no current index, and the lookup below would run out of
        // range.
        if (m_heirs.empty())
            return Refuse(m_transfer, "There is no other item to transfer the entries to.");
        heir = m_heirs[m_heir->currentIndex()];
    }

    // Deleting inside CanClose keeps the dialog and its choices on screen if the deletion fails.
    Result result = Delete(heir);
    while (result == Result::DatabaseInUse) {
        // Declining to retry closes the dialog as accepted although nothing was deleted, so
        // callers must check whether the item still exists.
        if (!WantsRetry())
            return true;
        result = Delete(heir);
    }
    return Succeeded(result, "Nothing was deleted.");
}

Result KVDeleteSharedWCItem::Delete(const std::optional<OXWhoCatItem>& heir)
{
    // Lives for this one attempt, so it is gone before CanClose asks about a retry.
    const DeletionProgress progress(this, (m_isUser ? UserWording : ItemWording).progressTitle,
                                    "Deleting " + CurrentDatabase().WhoCat().GetName(m_item));
    // A user goes by slot, as does the heir, which FillHeirs took from the users. Other items need
    // their kind as well.
    if (m_isUser)
        return CurrentDatabase().DeleteUser(m_item.slot, heir ? std::optional(heir->slot) : std::nullopt);
    return CurrentDatabase().DeleteWhoCatItem(m_item, heir);
}
