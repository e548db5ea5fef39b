/*
 * Lets the user type or pick how long ahead an entry is announced, and writes the result into the
 * entry's record. Leaving the field only rewrites its text in the usual form, while CanClose reads
 * it again, checks the limit and stores it. In a multiple modify the word "Unchanged" stands for
 * keeping each entry's own notice, and the change mark tells whether the notice counts.
 */
#include "entry/dates/OXAdvNoticeDlg.h"

#include "controls/edits/KVComboBox.h"
#include "controls/edits/NumberEdits.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryFormatting.h"
#include "entry/dates/DateFields.h"
#include "os/Messages.h"
#include "ui/Controls.h"

#include <QFormLayout>
#include <QPushButton>

namespace help {
constexpr HelpContext AdvanceNoticeDialog{637};
}

namespace {

constexpr int ListedCounts = 3;

constexpr std::pair<IntervalUnit, DateUnit> NoticeUnits[] = {
    {IntervalUnit::Day, DateUnit::Day},
    {IntervalUnit::Week, DateUnit::Week},
    {IntervalUnit::Month, DateUnit::Month},
    {IntervalUnit::Year, DateUnit::Year},
};

} // namespace

bool CheckNoticeLimit(AdvanceNotice notice, const OXEntry& entry)
{
    const std::optional<int> limit = entry.GetMaxNoticeDays();
    // An entry without a limit accepts any notice. The limit itself is still allowed: with 14, a
    // notice of 14 nominal days passes and one of 15 does not.
    if (!limit || notice.NominalDays() <= *limit)
        return true;
    ShowWarning(QString("Advanced Notice Can't Exceed %1 Day(s).").arg(*limit));
    return false;
}

OXAdvNoticeDlg::OXAdvNoticeDlg(OXEntry& entry, EditMode mode, QWidget* parent)
    : OXDialog(help::AdvanceNoticeDialog, parent, "Advance Notice")
    , m_entry(entry)
    , m_mode(mode)
    , m_notice(Named<KVComboBox>("notice", new OXIntTIEdit))
{
    FillNoticeList();
    // A notice already chosen for several entries is shown, so that it can be seen and taken back.
    const bool isChosen = mode != EditMode::Multiple || entry.Changes().testFlag(EntryChange::AdvanceNotice);
    m_notice->SetText(isChosen ? FormatNotice(entry.Record().advanceNotice) : text::Unchanged);
    m_notice->Edit().selectAll();
    Body()->addLayout(Form({{"Advance N&otice", m_notice}}));
    // The check returns true whatever was typed, so it never pulls the focus back; refusing is
    // left to CanClose.
    ValidateOnLeaving(*m_notice, [this] {
        TidyField();
        return true;
    });

    QPushButton* clear = AddButton("clear", "&Clear", [this] {
        // Clearing counts as a change: in a multiple modify it stores an empty notice with the
        // mark set, whereas "Unchanged" removes the mark.
        Store({});
        done(Accepted);
    });
    clear->setEnabled(mode != EditMode::ReadOnly);
}

void OXAdvNoticeDlg::FillNoticeList()
{
    m_notice->addItem("No");
    for (const auto& [typed, unit] : NoticeUnits) {
        for (int count = 1; count <= ListedCounts; ++count)
            m_notice->addItem(FormatNotice({count, unit}));
    }
    // "No" and three counts for each of four units make 13 rows, all visible without scrolling.
    m_notice->setMaxVisibleItems(m_notice->count());
}

bool OXAdvNoticeDlg::IsUnchanged() const
{
    // Case is ignored, so "unchanged" typed by hand counts as well. In the other modes the word
    // has no special meaning.
    return m_mode == EditMode::Multiple && m_notice->currentText().compare(text::Unchanged, Qt::CaseInsensitive) == 0;
}

std::optional<AdvanceNotice> OXAdvNoticeDlg::ReadNotice() const
{
    const std::optional<IntervalValue> value = m_notice->Edit().ParseValueOrClear(OnInvalid::StaySilent);
    // A negative amount is treated like text that cannot be read.
    if (!value || value->amount < 0)
        return std::nullopt;
    for (const auto& [typed, unit] : NoticeUnits) {
        if (value->unit == typed)
            return AdvanceNotice{value->amount, unit};
    }
    // A value in a unit outside the table becomes an empty notice, the same as Clear stores.
    return AdvanceNotice();
}

void OXAdvNoticeDlg::TidyField()
{
    const std::optional<AdvanceNotice> notice = ReadNotice();
    // Unreadable text gives way to "Unchanged" in a multiple modify, and otherwise to the notice
    // in the record.
    if (!notice && m_mode == EditMode::Multiple)
        m_notice->SetText(text::Unchanged);
    else
        m_notice->SetText(FormatNotice(notice.value_or(m_entry.Record().advanceNotice)));
}

void OXAdvNoticeDlg::Store(AdvanceNotice notice)
{
    m_entry.Record().advanceNotice = notice;
    m_entry.MarkChanged(EntryChange::AdvanceNotice);
}

bool OXAdvNoticeDlg::CanClose()
{
    if (m_mode == EditMode::ReadOnly)
        return true;
    // Tested before the text is read as an interval. Going back to "Unchanged" also takes back a
    // notice chosen earlier, both value and mark.
    if (IsUnchanged()) {
        m_entry.Record().advanceNotice = {};
        m_entry.UnmarkChanged(EntryChange::AdvanceNotice);
        return true;
    }
    const std::optional<AdvanceNotice> notice = ReadNotice();
    if (!notice || !CheckNoticeLimit(*notice, m_entry))
        return Refuse(&m_notice->Edit());
    Store(*notice);
    return true;
}
