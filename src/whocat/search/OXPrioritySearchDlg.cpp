/*
 * Edits a priority range that belongs to the caller. Both fields are parsed together when the
 * dialog is asked to close, and a valid result is written through the reference given to the
 * constructor, so the caller's optional must outlive the dialog. Clearing empties that range and
 * still ends the dialog as accepted.
 */
#include "whocat/search/OXPrioritySearchDlg.h"

#include "controls/edits/OXPriorityEdit.h"
#include "engine/record/EntryHeader.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"

#include <QFormLayout>
#include <QLabel>

namespace {

constexpr int PrioritiesPerLetter = 10;
constexpr int NotAPriority = -1;

std::optional<int> ParseLimit(const QString& text, int whenEmpty)
{
    return text.isEmpty() ? whenEmpty : ParsePriorityText(text, ZeroAfterLetter::Allowed);
}

} // namespace

OXPrioritySearchDlg::OXPrioritySearchDlg(QWidget* parent, std::optional<PriorityRange>& range)
    : OXDialog(help::PrioritySearch, parent, "Priority Search")
    , m_range(range)
    , m_from(Named<OXPriorityEdit>("from"))
    , m_to(Named<OXPriorityEdit>("to"))
{
    m_from->SetPriority(range ? range->low : NotAPriority);
    m_to->SetPriority(range ? range->high : NotAPriority);
    Body()->addLayout(Column({CreateLabel("Find entries with priorities"), Form({{"&From", m_from}, {"&To", m_to}})}));
    AddButton("clear", "C&lear", [this] { CmClear(); });
}

bool OXPrioritySearchDlg::CanClose()
{
    const std::optional<PriorityRange> range =
        ParsePriorityRange(m_from->currentText().trimmed(), m_to->currentText().trimmed());
    if (range)
        m_range = range;
    else
        ShowInformation("Allowed priority formats are\n\tHigh, Low\n\t1 through 9\n\tA through I\n\tA1 through I9");
    return range.has_value();
}

void OXPrioritySearchDlg::CmClear()
{
    m_range.reset();
    done(Accepted);
}

std::optional<PriorityRange> ParsePriorityRange(const QString& from, const QString& to)
{
    // An empty lower limit means HighPriority if an upper one is given. With both fields empty the
    // range runs from NoPriority to NoPriority.
    const std::optional<int> first =
        ParseLimit(from, to.isEmpty() ? EntryHeader::NoPriority : EntryHeader::HighPriority);
    const std::optional<int> second = ParseLimit(to, EntryHeader::NoPriority);
    if (!first || !second)
        return std::nullopt;

    // Sorting first lets the limits be typed in either order, and the letter rule below then
    // applies to the larger one. Below LowPriority, a high of 20 becomes 29 while 25 stays as it
    // is. The low end is not widened.
    PriorityRange range{std::min(*first, *second), std::max(*first, *second)};
    const bool lettered = range.high >= PrioritiesPerLetter && range.high < EntryHeader::LowPriority;
    if (lettered && range.high % PrioritiesPerLetter == 0)
        range.high += PrioritiesPerLetter - 1;
    return range;
}
