/*
 * Edits a copy of an item's record and stores it when the dialog is accepted. The side dialogs for
 * membership and password only fill in that record; CanClose completes it from the fields and
 * passes it to ApplyItem, which a subclass can replace. The stored item is kept in m_stored, which
 * Run returns, and stays empty if nothing was stored.
 */
#include "whocat/items/WhocatAddModDialog.h"

#include "controls/edits/OXEdit.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/items/MembershipSelectionDialog.h"
#include "whocat/items/WhocatSetUserPasswordDialog.h"

#include <QFormLayout>
#include <QPushButton>

namespace {

constexpr int DescriptionWidthInCharacters = 44;

} // namespace

// Without an existing item, the dialog treats the record as a new one throughout.
WhocatAddModDialog::WhocatAddModDialog(QWidget* parent, const QString& caption, const WhoCatEditRecord& record)
    : WhocatAddModDialog(help::AddWhoCat, parent, caption, record, std::nullopt)
{
}

WhocatAddModDialog::WhocatAddModDialog(HelpContext context, QWidget* parent, const QString& caption,
                                       const WhoCatEditRecord& record, const std::optional<OXWhoCatItem>& existing)
    : OXDialog(context, parent, caption)
    , m_record(record)
    , m_existing(existing)
    , m_name(Named<OXEdit>("name", OXWhoCatData::MaxNameLength))
    , m_description(Named<OXEdit>("description", OXWhoCatData::MaxDescriptionLength))
{
    m_name->setText(record.name);
    m_name->selectAll();
    m_description->setText(record.description);
    m_description->setMinimumWidth(DescriptionWidthInCharacters * fontMetrics().averageCharWidth());
    QFormLayout* form = Form({{"&Name", m_name}, {"&Description", m_description}});

    const QString chooseText = record.kind.IsGroup() ? "&Choose Members..." : "&Assign to Groups...";
    QPushButton* choose = CreateButton("choose", chooseText, this, [this] { CmChooseAssign(); });
    QBoxLayout* buttons = Row({choose});
    // Only users have a mail name and a password, so m_mailName stays null for other items and
    // must be tested before use.
    if (record.IsUserRecord()) {
        const OXUsers& users = CurrentDatabase().Users();
        m_mailName = Named<OXEdit>("mailName", UserRecord::MaxMailNameLength);
        m_mailName->setText(existing ? users.GetMailName(existing->slot) : QString());
        form->addRow("&External mail name", m_mailName);

        QPushButton* password = CreateButton("password", "&Set Password...", this, [this] { CmSetPassword(); });
        // For a new user there is no slot to ask about yet; a password can be given unless a proxy
        // session is running.
        password->setEnabled(existing ? users.MaySetPassword(existing->slot) : !users.IsProxy());
        buttons->addWidget(password);
    }
    buttons->addStretch();
    Body()->addLayout(Column({form, buttons, Stretch}));

    // The guest's fields are only shown, with the name standing in as description. The record must
    // be a user record, or m_mailName would be null in the loop. A new item never matches, as its
    // `existing` is empty.
    if (existing == OXWhoCatItem::OfUser(GuestUser)) {
        m_description->setText(record.name);
        for (QWidget* control : std::initializer_list<QWidget*>{m_name, m_description, m_mailName, choose})
            control->setEnabled(false);
    }
}

std::optional<OXWhoCatItem> WhocatAddModDialog::Run()
{
    if (!m_existing && !m_record.name.isEmpty()) {
        // CanClose works on the fields that the constructor filled, so it can store the item
        // before the dialog is ever shown. It also returns true when it gives up, for instance on
        // a full table; m_stored is then empty and so is the result.
        if (CanClose())
            return m_stored;
        AddButton("skip", "Skip this &user", [this] { CmSkipUser(); });
    }
    Execute();
    return m_stored;
}

Fallible<OXWhoCatItem> WhocatAddModDialog::ApplyItem(const WhoCatEditRecord& record)
{
    return CurrentDatabase().WhoCat().AddItem(record);
}

bool WhocatAddModDialog::CanClose()
{
    // A name of blanks alone counts as empty and is refused.
    m_record.name = m_name->text().trimmed();
    if (m_record.name.isEmpty())
        return Refuse(m_name);
    // Upper and lower case make no difference, so "none" is refused too. Assignees may have this
    // name.
    if (m_record.kind.IsCategory() && m_record.name.compare("None", Qt::CaseInsensitive) == 0)
        return Refuse(m_name, "None is a reserved name.");
    // A disabled field holds the guest's name and not the description, which must not be
    // overwritten with it.
    if (m_description->isEnabled())
        m_record.description = m_description->text();
    if (m_mailName)
        m_record.mailName = m_mailName->text();

    const Fallible<OXWhoCatItem> item = ApplyItem(m_record);
    if (!item)
        return ExplainRefusal(item.Status());
    m_stored = *item;
    return true;
}

/// Returns whether the dialog is to close, because nothing that the user could change in it would help.
bool WhocatAddModDialog::ExplainRefusal(Result result)
{
    // Another name can cure this, so the dialog stays open at the name field.
    if (result == Result::NameExists)
        return Refuse(m_name, "Duplicate name");
    if (result == Result::AccessDenied && !m_record.kind.IsPersonal())
        ShowWarning("You do not have rights to add/modify shared items.");
    else
        ReportError(result);
    // A new item is given up when rights or room are lacking, so the dialog closes with nothing
    // stored. For an existing item the dialog stays open after any refusal.
    return !m_existing && (result == Result::AccessDenied || result == Result::TableFull);
}

void WhocatAddModDialog::CmChooseAssign()
{
    if (m_record.kind.IsSharedAssignee() && !CurrentDatabase().Users().MayManageUsers()) {
        ShowInformation(
            "Shared assignee group membership can be specified only by the Supervisor and the Database Manager.");
        return;
    }
    // The stored membership is the start only until a choice has been made; opening the dialog
    // again shows that choice. Cancel leaves the record as it was.
    const WhoCatBitSet stored = m_existing ? CurrentDatabase().WhoCat().GetMembership(*m_existing) : WhoCatBitSet();
    MembershipSelectionDialog dialog(this, m_record.kind, m_record.isUser, m_record.membership.value_or(stored));
    if (dialog.Execute())
        m_record.membership = dialog.Membership();
}

void WhocatAddModDialog::CmSetPassword()
{
    // A new user has no slot to ask about and so counts as one who need not have a password.
    const bool manager = m_existing && CurrentDatabase().Users().MustHavePassword(m_existing->slot);
    WhocatSetUserPasswordDialog dialog(this, manager);
    // The password is only noted here and goes out with the record when this dialog is accepted.
    if (dialog.Execute())
        m_record.password = dialog.Password();
}

void WhocatAddModDialog::CmSkipUser()
{
    // Skipping and cancelling both end without an item; WasSkipped lets the caller tell them
    // apart.
    m_skipped = true;
    reject();
}
