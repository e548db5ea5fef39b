/*
 * Asks for the extent of a change to a recurring entry and, where it matters, for the day. Ask
 * runs the dialog and returns the scope that CanClose has stored, or nothing after a cancel. One
 * table describes the radio buttons, and the extent of each serves as its id in the button group,
 * from which the answer is read back. The date field is enabled only for the extents that need a
 * day.
 */
#include "entry/dates/CycDeleteDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "engine/OXEntry.h"
#include "engine/record/EntrySummary.h"
#include "os/Product.h"
#include "shell/OXSelectionMgr.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace help {
constexpr HelpContext RecurringScope{541};
}

namespace {

using Extent = SeriesScope::Extent;

constexpr int MaxSummaryLength = 200;

struct Choice {
    Extent extent;
    const char* name;
    const char* text;
    bool onlyForDeleting;
};

constexpr Choice Choices[] = {
    {Extent::Occurrence, "single", "&Single occurrence", false},
    {Extent::Series, "all", "&All occurrences of this entry", false},
    {Extent::FromDay, "future", "Delete all &future occurrences from selected date", true},
    {Extent::AllSelected, "allSelected", "All &occurrences of all selected recurring entries", true},
};

QLabel* CreateSummaryLabel(const OXEntry& entry)
{
    // A summary of 350 characters shows its first 200, which keeps a long one from swelling the
    // dialog.
    QLabel* label = CreateWrappedLabel(FormatEntrySummary(entry.Record()).left(MaxSummaryLength));
    label->setObjectName("entry");
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

std::optional<SeriesScope> CycDeleteDlg::Ask(const OXEntry& entry, PackedDateTime day, ScopePurpose purpose,
                                             QWidget* parent)
{
    CycDeleteDlg dialog(entry, day, purpose, parent);
    return dialog.Execute() ? std::optional(dialog.m_scope) : std::nullopt;
}

CycDeleteDlg::CycDeleteDlg(const OXEntry& entry, PackedDateTime day, ScopePurpose purpose, QWidget* parent)
    : OXDialog(help::RecurringScope, parent,
               purpose == ScopePurpose::Modify ? "Modifying Recurring Entry" : "Deleting Recurring Entry")
    , m_entry(entry)
    , m_scope{Extent::Occurrence, day.StartOfDay()}
    , m_date(Named<OXDateEdit>("date"))
    , m_choices(new QButtonGroup(this))
{
    m_date->SetDate(day);
    QLabel* dateLabel = CreateLabel("&Date", m_date);
    Body()->addWidget(CreateLabel("Which occurrence of"));
    Body()->addWidget(CreateSummaryLabel(entry));
    Body()->addLayout(Row({dateLabel, m_date, Stretch}));
    Body()->addLayout(CreateChoices(purpose));

    // idClicked comes from the user's clicks and not from setChecked, so the first state has to be
    // right without it: Occurrence is checked and the date field is enabled.
    connect(m_choices, &QButtonGroup::idClicked, this, [this, dateLabel] {
        dateLabel->setEnabled(NeedsDay());
        m_date->setEnabled(NeedsDay());
        if (NeedsDay())
            m_date->setFocus();
    });
}

QLayout* CycDeleteDlg::CreateChoices(ScopePurpose purpose)
{
    auto* column = new QVBoxLayout;
    for (const Choice& choice : Choices) {
        // A modification thus offers two choices and a deletion four.
        if (choice.onlyForDeleting && purpose != ScopePurpose::Delete)
            continue;
        auto* button = Named<QRadioButton>(choice.name, choice.text);
        // m_scope still holds the extent from the constructor, Occurrence, so that button starts
        // checked.
        button->setChecked(choice.extent == m_scope.extent);
        // With a single entry selected, the choice for all selected entries is shown but greyed.
        button->setEnabled(choice.extent != Extent::AllSelected || Selection().Count() > 1);
        // ChosenExtent casts the id back to the enum. No extent may have the value -1, which Qt
        // takes as a request to assign an id itself.
        m_choices->addButton(button, static_cast<int>(choice.extent));
        column->addWidget(button);
    }
    return column;
}

Extent CycDeleteDlg::ChosenExtent() const
{
    return static_cast<Extent>(m_choices->checkedId());
}

bool CycDeleteDlg::NeedsDay() const
{
    return ChosenExtent() == Extent::Occurrence || ChosenExtent() == Extent::FromDay;
}

bool CycDeleteDlg::CanClose()
{
    PackedDateTime day;
    if (NeedsDay()) {
        day = m_scope.day;
        if (m_date->GetDate(day, WhenEmpty::UseToday, OnInvalid::StaySilent) == ParseResult::Invalid)
            return Refuse(m_date);
        // A readable date must also be a day of the series: for an entry on Mondays, a Tuesday is
        // refused with a message.
        if (!m_entry.IsOccurrence(day))
            return Refuse(m_date, "Date not valid for this entry.", text::ProductName, MessageKind::Error);
    }
    // Stored only after the checks, so a refused OK leaves the scope alone. For the extents
    // without a day, the day stays empty.
    m_scope = {ChosenExtent(), day};
    return true;
}
