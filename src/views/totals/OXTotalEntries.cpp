/*
 * Gathers the scope, the days and the rate, and turns them into totals when the user presses OK.
 * CanClose drives the work: ReadTerms reads the fields, TotalInto finds the entries in scope and
 * adds them up, and OXTotalDisplay shows the result. The search being edited lives in m_query,
 * while the totals run on a separate query, so that another round starts from the same search. The
 * rate is kept in m_hourlyRate in hundredths, and is read again both when its field loses focus
 * and on OK.
 */
#include "views/totals/OXTotalEntries.h"

#include "controls/Placement.h"
#include "controls/calendar/OXCalendarDlg.h"
#include "controls/edits/KVComboBox.h"
#include "controls/edits/NumberEdits.h"
#include "controls/edits/OXDateEdit.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/OXThermoDialogBase.h"
#include "ui/WaitCursor.h"
#include "views/totals/HourlyRates.h"
#include "views/totals/OXTotalDisplay.h"
#include "whocat/search/SearchButtonRow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace help {
constexpr HelpContext TotalEntries{652};
} // namespace help

namespace {

// The rate field parses to thousandths, while money is kept in hundredths: 45.5 is read as 45500
// and becomes 4550.
constexpr int ThousandthsPerHundredth = 10;
/// Room for a rate such as "$12,345.67".
constexpr int RateCharacters = 12;

/// Nothing when the field is empty or cannot be read.
std::optional<PackedDateTime> DateIn(const OXDateEdit& edit, OnInvalid onInvalid)
{
    PackedDateTime date = DateToday().StartOfDay();
    const bool readable = edit.GetDate(date, WhenEmpty::ClearDate, onInvalid) != ParseResult::Invalid;
    // An empty field parses without error but yields a cleared date, so HasDate is needed to tell
    // it from a real one.
    return readable && date.HasDate() ? std::optional(date) : std::nullopt;
}

void RewriteDate(OXDateEdit& edit)
{
    // Text that cannot be read stays as typed, so that the user can correct it.
    PackedDateTime date = DateToday();
    if (edit.GetDate(date, WhenEmpty::ClearDate) != ParseResult::Invalid)
        edit.SetDate(date);
}

} // namespace

OXTotalEntries::OXTotalEntries(QWidget* parent)
    : OXDialog(help::TotalEntries, parent, "Total Time & Expenses", QDialogButtonBox::Ok | QDialogButtonBox::Close)
    , m_query(CurrentDatabase())
    , m_selected(Named<QRadioButton>("selected", "&Selected"))
    , m_datedBetween(Named<QCheckBox>("datedBetween", "&Dated Between:"))
    , m_fromEdit(Named<OXDateEdit>("from"))
    , m_toEdit(Named<OXDateEdit>("to"))
    , m_rate(Named<KVComboBox>("rate", new OXRealEdit))
{
    // With no view open, the search keeps the criteria of a new query.
    if (View* view = ActiveView())
        m_query.CopyCriteria(view->Query());

    Body()->addWidget(CreateScopeGroup());
    Body()->addLayout(CreateDateRow());
    Body()->addLayout(CreateRateRow());
}

QWidget* OXTotalEntries::CreateScopeGroup()
{
    using enum SearchKind;
    auto* allInSearch = Named<QRadioButton>("allInSearch", "&All in Search");
    // The using enum above makes EntryType mean the search kind in this function, not the type of
    // an entry.
    auto* buttons = new SearchButtonRow(m_query, {Category, Assignee, Word, Priority, EntryType, Clear});
    QGroupBox* group = Group("Total Which Entries?",
                             Column({m_selected, Row({allInSearch, Stretch, CreateLabel("Search:"), buttons})}));

    const bool hasSelection = Selection().Count() > 0;
    m_selected->setEnabled(hasSelection);
    (hasSelection ? m_selected : allInSearch)->setChecked(true);
    // Set by hand, because the radio buttons got their state before the connection below exists.
    // From then on the signal keeps the two in step.
    buttons->setEnabled(!hasSelection);
    connect(allInSearch, &QRadioButton::toggled, buttons, &QWidget::setEnabled);
    return group;
}

QLayout* OXTotalEntries::CreateDateRow()
{
    m_datedBetween->setChecked(true);
    SetUpDateEdit(*m_fromEdit, DateToday().StartOfMonth());
    SetUpDateEdit(*m_toEdit, DateToday());
    return Row({m_datedBetween, m_fromEdit, CreateLabel("A&nd:", m_toEdit), m_toEdit});
}

void OXTotalEntries::SetUpDateEdit(OXDateEdit& edit, PackedDateTime standardDate)
{
    // Comes before the connections below, so that filling in the standard date does not run their
    // handlers.
    edit.SetDate(standardDate);
    // The calendar opens at the date in the field, or at the standard date when the field holds
    // none that can be read.
    edit.SetPicker([&edit, standardDate] {
        const PackedDateTime shown = DateIn(edit, OnInvalid::StaySilent).value_or(standardDate);
        if (const std::optional<PackedDateTime> chosen = PickDate(&edit, shown, ScreenRect(edit)))
            edit.SetDate(*chosen);
    });
    connect(&edit, &OXEdit::FocusLost, &edit, [&edit] { RewriteDate(edit); });

    // Only a click disables the fields: emptying both must not lock the user out of them.
    connect(m_datedBetween, &QCheckBox::clicked, &edit, &QWidget::setEnabled);
    // Typing in either field ticks the box, and emptying both clears it. Text rewritten in a
    // disabled field is ignored, as it would tick the box that the user has just cleared.
    connect(&edit, &QLineEdit::textChanged, this, [this, &edit] {
        if (edit.isEnabled())
            m_datedBetween->setChecked(!m_fromEdit->text().isEmpty() || !m_toEdit->text().isEmpty());
    });
}

QLayout* OXTotalEntries::CreateRateRow()
{
    m_rate->setMinimumContentsLength(RateCharacters);
    for (const qint64 rate : LoadHourlyRates())
        m_rate->addItem(FormatMoney(rate));
    // Qt makes the first item added to an empty combo box current, so the first loaded rate is
    // shown, selected for typing over.
    m_rate->Edit().selectAll();
    connect(&m_rate->Edit(), &OXEdit::FocusLost, m_rate, [this] { ReadRate(); });
    return Row({CreateLabel("Hourly &Rate:", m_rate), m_rate, Stretch});
}

bool OXTotalEntries::ReadRate()
{
    const ParsedValue value = m_rate->Edit().ParseText({.allowEmpty = true});
    if (!value || value.result == ParseResult::Empty)
        return false;
    // The division drops a third decimal: 45507 becomes 4550. Rewriting the field then shows the
    // user the rate that is really used.
    m_hourlyRate = value.number / ThousandthsPerHundredth;
    m_rate->SetText(FormatMoney(m_hourlyRate));
    return true;
}

TotalsTerms OXTotalEntries::ReadTerms()
{
    // Pressing Enter can trigger OK while the rate field still has the focus, so the rate is read
    // here once more. A failure to save it is reported but does not stop the totals.
    if (ReadRate())
        ReportError(SaveHourlyRate(m_hourlyRate), "The hourly rate cannot be saved.");

    TotalsTerms terms{.computedOn = DateToday(), .hourlyRate = m_hourlyRate};
    // With the box cleared, or for a side left empty, the terms keep their Earliest or Latest day,
    // and the range is open there.
    if (m_datedBetween->isChecked()) {
        terms.fromDate = DateIn(*m_fromEdit, OnInvalid::Beep).value_or(terms.fromDate);
        terms.toDate = DateIn(*m_toEdit, OnInvalid::Beep).value_or(terms.toDate);
    }
    return terms;
}

Fallible<OXEntrySet> OXTotalEntries::EntriesInScope(KVTaskFeedbackProtocol& feedback) const
{
    if (!m_selected->isChecked())
        return m_query.CollectSearchIds(feedback);
    return OXEntrySet(Selection().Ids());
}

Fallible<TotalsRecord> OXTotalEntries::TotalInto(KVViewQuery& query, const TotalsTerms& terms)
{
    const WaitCursor wait;
    OXThermoDialogBase progress(this);
    // One progress dialog serves both the search and the adding up. When the search fails, its
    // status is returned before the query is limited.
    Fallible<OXEntrySet> entries = EntriesInScope(progress);
    KV_TRY(entries.Status());
    query.SelectOnly(std::move(*entries));
    return ComputeTotals(query, terms, progress);
}

bool OXTotalEntries::CanClose()
{
    // The totals and this query must live until Execute returns, because the result dialogs hold
    // references to both. A failure returns false, which keeps the dialog open.
    KVViewQuery totalled(m_query.Database());
    const Fallible<TotalsRecord> totals = TotalInto(totalled, ReadTerms());
    return Succeeded(totals.Status()) && OXTotalDisplay(this, *totals, totalled).Execute();
}
