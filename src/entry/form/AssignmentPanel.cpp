/*
 * Shows a button and a short text for each assignment that the entry's type and the user's access
 * allow. A click runs its Cm method and then refreshes all texts, since one dialog may affect
 * several lines. For one entry the dialogs work on the draft's record, and changed names are
 * compared with a copy taken beforehand. For several, the record collects the members to add and
 * the reference copy those to take away, while m_lastChoices remembers how each field was last
 * changed.
 */
#include "entry/form/AssignmentPanel.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntryTraits.h"
#include "engine/record/UserAccess.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "entry/form/EntryDraft.h"
#include "entry/form/Fields.h"
#include "entry/rights/OXRightsDialog.h"
#include "os/Messages.h"
#include "shell/ShellTexts.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"
#include "whocat/assign/OpenAssignmentDialog.h"

#include <QGridLayout>
#include <QLabel>

// The field is also the key of the line's label in m_texts, so a panel can hold only one line for
// each field.
struct AssignmentPanel::Line {
    EntryChange field;
    const char* name;
    const char* icon;
    const char* text;
    const char* tip;
};

namespace {

constexpr int TextWidth = 120;
constexpr int LineSpacing = 4;
constexpr int TextSpacing = 8;

struct MemberSet {
    WhoCatBitSet EntryHeader::*members;
    EntryChange change;
};

// The pointer to member lets ChooseForSeveral treat the record, its working copy and the reference
// copy alike. Any field besides assignees and categories means the recipients.
MemberSet SetOf(AssignmentField field)
{
    if (field == AssignmentField::Assignees)
        return {&EntryHeader::assignees, EntryChange::Assignees};
    if (field == AssignmentField::Categories)
        return {&EntryHeader::categories, EntryChange::Categories};
    return {&EntryHeader::recipients, EntryChange::Recipients};
}

} // namespace

AssignmentPanel::AssignmentPanel(EntryDraft& draft)
    : m_draft(draft)
    , m_grid(new QGridLayout(this))
{
    using enum EntryChange;
    const bool isMessage = draft.Type() == EntryType::Message;
    const UserAccess access = draft.Entry().Database().Access();
    // Messages are left out, which also keeps the Recipients line from being added twice: they
    // already have theirs as "To".
    const bool sharesEntries = access.network && !access.IsGuest() && !isMessage;

    if (isMessage) {
        AddLine({Recipients, "mailTo", "entry/notify", "&To", "Select message recipients"}, [this] { CmMailTo(); });
    } else {
        AddLine({Assignees, "assignees", "entry/assignees", "&Assignees", "Assign this entry to someone else"},
                [this] { CmAssign(WhoCatFamily::Assignees); });
    }
    AddLine({Categories, "categories", "entry/categories", "Categor&y", "Select the categories of this entry"},
            [this] { CmAssign(WhoCatFamily::Categories); });
    if (sharesEntries && HasRecipients(draft.Type())) {
        AddLine({Recipients, "mailTo", "entry/notify", "N&otify", "Select who should be notified of this entry"},
                [this] { CmMailTo(); });
    }
    if (sharesEntries) {
        AddLine({Rights, "rights", "entry/rights", "&View/Modify", "Select who can view or modify this entry"},
                [this] { CmRights(); });
    }

    m_grid->setContentsMargins({});
    m_grid->setVerticalSpacing(LineSpacing);
    m_grid->setHorizontalSpacing(TextSpacing);
    // The row after the last line takes up all spare height and so keeps the lines together at the
    // top.
    m_grid->setRowStretch(m_grid->rowCount(), 1);
    ShowTexts();
}

void AssignmentPanel::AddLine(const Line& line, std::function<void()> action)
{
    OXSmartButton* button = CreateToolButton(line.name, line.icon, line.tip, this, [this, action = std::move(action)] {
        action();
        ShowTexts();
    });
    button->setText(line.text);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QLabel* label = CreateLabel({});
    label->setObjectName(QString(line.name) + "Text");
    label->setFixedWidth(TextWidth);

    // The row is the number of lines so far, so it must be read before the new label goes into
    // m_texts.
    const auto row = static_cast<int>(m_texts.size());
    m_grid->addWidget(button, row, 0);
    m_grid->addWidget(label, row, 1);
    m_texts[line.field] = label;
}

QString AssignmentPanel::TextOf(EntryChange field) const
{
    // Several entries can differ, so no names are shown, only whether the field has been chosen
    // for change.
    if (m_draft.IsMultiple())
        return m_draft.Changes().testFlag(field) ? text::Changed : text::Unchanged;

    const KVWhoCatMgr& names = m_draft.Entry().Database().WhoCat();
    switch (field) {
    case EntryChange::Assignees:
        return names.FormatAssignment(m_draft.Record(), AssignmentText::Assignees);
    case EntryChange::Categories:
        return names.FormatAssignment(m_draft.Record(), AssignmentText::Categories);
    case EntryChange::Recipients:
        return names.FormatAssignment(m_draft.Record(), AssignmentText::Recipients);
    default:
        return m_draft.Record().rights.IsShared() ? "Shared" : "Private";
    }
}

void AssignmentPanel::ShowTexts()
{
    for (const auto& [field, label] : m_texts) {
        const QString whole = TextOf(field);
        label->setText(FitToWidth(whole, label->fontMetrics(), TextWidth));
        // Only a shortened text gets a tooltip. The tag makes it rich text, which can wrap, and
        // the escaping keeps a "<" in a name from being taken for markup.
        label->setToolTip(label->text() == whole ? QString() : "<p>" + whole.toHtmlEscaped());
    }
}

bool AssignmentPanel::ChooseForOne(AssignmentField field)
{
    const AssignmentMode mode = m_draft.IsReadOnly() ? AssignmentMode::ReadOnly : AssignmentMode::OneEntry;
    // True means accepted and open to change; a read-only dialog that is closed with OK counts as
    // no change.
    return OpenAssignmentDialog(window(), field, m_draft.Record(), mode) && !m_draft.IsReadOnly();
}

/// The pattern's set gets the members to add, and its reference copy's set those to take away.
void AssignmentPanel::ChooseForSeveral(AssignmentField field, MultipleChoice choice)
{
    const auto [members, change] = SetOf(field);
    const bool removes = choice == MultipleChoice::Deselect;
    // A copy with an empty set goes to the dialog, so cancelling leaves an earlier choice in the
    // draft intact.
    EntryHeader picked = m_draft.Record();
    picked.*members = {};
    if (!OpenAssignmentDialog(window(), field, picked,
                              removes ? AssignmentMode::Removal : AssignmentMode::SeveralEntries))
        return;

    WhoCatBitSet& added = m_draft.Record().*members;
    WhoCatBitSet& removed = m_draft.Entry().ReferenceCopy()->*members;
    added = {};
    // Both sets are written anew, so a second choice replaces the first. If A is picked,
    // SelectMore adds A and removes nobody, Deselect adds nobody and removes A, and ReplaceAll
    // removes everybody and adds A.
    removed = choice == MultipleChoice::ReplaceAll ? WhoCatBitSet::All() : WhoCatBitSet();
    (removes ? removed : added) = picked.*members;
    m_draft.SetFieldChosen(change, true);
    m_lastChoices[field] = choice;
}

void AssignmentPanel::CmAssign(WhoCatFamily family)
{
    const auto field = family == WhoCatFamily::Assignees ? AssignmentField::Assignees : AssignmentField::Categories;
    if (m_draft.IsMultiple()) {
        // No answer to the question leaves the draft and the remembered choice alone.
        if (const std::optional<MultipleChoice> choice = OXMultQuestion::Ask(family, m_lastChoices[field], window()))
            ChooseForSeveral(field, *choice);
        return;
    }

    // Must be copied before the dialog opens, because the record it works on is compared with
    // these old values afterwards. Both the assignees and the recipients are needed.
    const EntryHeader before = m_draft.Record();
    if (ChooseForOne(field) && field == AssignmentField::Assignees) {
        m_draft.Entry().CompareAssignees(before.assignees);
        m_draft.Entry().CompareNotifyList(before.recipients);
    }
}

void AssignmentPanel::CmMailTo()
{
    if (!m_draft.Entry().Database().IsNetwork()) {
        ShowInformation(text::NetworkDatabaseRequired);
    } else if (m_draft.IsMultiple()) {
        // Recipients of several entries can only be added to here; there is no choice to remove or
        // replace them.
        if (AskOkCancel("Selected names will be added to existing addressees.", text::ProductName))
            ChooseForSeveral(AssignmentField::MailTo, MultipleChoice::SelectMore);
    } else {
        const WhoCatBitSet before = m_draft.Record().recipients;
        if (ChooseForOne(AssignmentField::MailTo))
            m_draft.Entry().CompareNotifyList(before);
    }
}

void AssignmentPanel::CmRights()
{
    // The dialog gets the panel's own remembered choices by pointer, so it can use and update the
    // same ones as CmAssign.
    OXRightsDialog(m_draft.Entry(), m_draft.Mode(), window(), &m_lastChoices).Execute();
}
