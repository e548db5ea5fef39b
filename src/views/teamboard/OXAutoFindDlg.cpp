/*
 * Looks through the schedule day by day for a free run of the wanted length. Run and Find Next
 * call Search, which works through the days in sight by SearchPage and SearchDay; when those are
 * used up, a single-shot timer with no delay leads to TurnPage and the next page, so that events
 * are handled in between. An active timer is what counts as searching. The day and slice reached
 * are kept between searches, so Find Next goes on from the last result, and ShowResult ends each
 * search.
 */
#include "views/teamboard/OXAutoFindDlg.h"

#include "controls/Placement.h"
#include "controls/edits/KVComboBox.h"
#include "controls/edits/NumberEdits.h"
#include "engine/format/Formatting.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "views/teamboard/OXOTWeekPane.h"
#include "views/teamboard/OXOpentimeView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr char NothingFound[] = "No available times found.";
constexpr IntervalValue DefaultDuration{.unit = IntervalUnit::Minute, .amount = 30};
constexpr int MonthsBetweenQuestions = 6;
constexpr int ResultCharacters = 56;

int MinutesOf(const IntervalValue& duration)
{
    return duration.amount * (duration.unit == IntervalUnit::Hour ? MinutesPerHour : 1);
}

/// The slices that lie wholly within them.
SliceRange BusinessHours()
{
    return {SlicesFor(Preferences().GetBusinessDayStart()), Preferences().GetBusinessDayEnd() / MinutesPerSlice};
}

// Run and CmFindNext ask this before they search, because a longer duration would fit on no day at
// all.
bool FitsBusinessDay(const IntervalValue& duration)
{
    return SlicesFor(MinutesOf(duration)) <= BusinessHours().Count();
}

QString CountText(int count, const QString& unit)
{
    // A count of zero gives no text, and the trailing space parts what follows: 90 minutes read "1
    // Hour 30 Minutes found on ...", and 60 read "1 Hour found on ...".
    return count > 0 ? QString("%1 %2%3 ").arg(count).arg(unit, count == 1 ? "" : "s") : QString();
}

QString ResultText(const TeamSelection& found)
{
    // This is the length of the whole free run, which may exceed the duration asked for.
    const int minutes = found.slices.Minutes();
    return CountText(minutes / MinutesPerHour, "Hour") + CountText(minutes % MinutesPerHour, "Minute") +
           QString("found on %1 at %2")
               .arg(FormatDate(found.column.day, DateStyle::WeekdayNoYear),
                    FormatTimeOfDay(found.slices.BeginMinute()));
}

} // namespace

// The starting day of the search is copied from m_startDate, so that member must stay declared
// before m_day.
OXAutoFindDlg::OXAutoFindDlg(OXOpentimeView& view)
    : OXDialog(help::FindAvailableTime, &view, "Find Available Time", QDialogButtonBox::Cancel)
    , m_view(view)
    , m_durationBox(Named<KVComboBox>("duration", new OXHoursMinTIEdit))
    , m_includeWeekends(Named<QCheckBox>("includeWeekends", "Include &Weekends"))
    , m_resultLabel(Named<QLabel>("result"))
    , m_findNext(AddButton("findNext", "&Find Next", [this] { CmFindNext(); }))
    , m_add(AddButton("add", "A&dd", [this] { CmAdd(); }))
    , m_startDate(view.GridStart())
    , m_duration(DefaultDuration)
    , m_day(m_startDate)
{
    m_durationBox->addItems({"15 Mins", "30 Mins", "1 Hour", "90 Mins", "2 Hrs"});
    // This text must match DefaultDuration. If they differed, the first Find Next would see a
    // changed duration and start over instead of going on.
    m_durationBox->SetText("30 Mins");
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setMinimumWidth(ResultCharacters * fontMetrics().averageCharWidth());
    m_findNext->setDefault(true);
    Body()->addLayout(Row({CreateLabel("D&uration", m_durationBox), m_durationBox, Stretch, m_includeWeekends}));
    Body()->addWidget(Group("Available Time", Column({m_resultLabel})));

    m_nextPage.setSingleShot(true);
    connect(&m_nextPage, &QTimer::timeout, this, &OXAutoFindDlg::TurnPage);
}

std::optional<TeamSelection> OXAutoFindDlg::Run()
{
    if (!FitsBusinessDay(m_duration)) {
        ShowInformation(NothingFound);
        return std::nullopt;
    }
    // The first page is searched before the dialog opens. Further pages wait for the timer, which
    // needs an event loop to fire.
    Search();
    PlaceOverView();
    return Execute() ? m_found : std::nullopt;
}

void OXAutoFindDlg::PlaceOverView()
{
    adjustSize();
    const QPoint centre = ScreenRect(m_view.Page()).center();
    // The dialog is centred across the page, with its top edge above the middle by the height of
    // the scroll bar.
    move(centre.x() - width() / 2, centre.y() - m_view.WeekPane().HorizontalScrollBar().height());
}

std::optional<IntervalValue> OXAutoFindDlg::ReadDuration()
{
    const std::optional<IntervalValue> duration = m_durationBox->Edit().ParseValueOrClear(OnInvalid::StaySilent);
    // Zero passes here, and CmAdd turns it down itself.
    if (duration && duration->amount >= 0)
        return duration;
    Refuse(m_durationBox, "Unable to understand time duration.");
    return std::nullopt;
}

void OXAutoFindDlg::CmFindNext()
{
    const std::optional<IntervalValue> duration = ReadDuration();
    if (!duration)
        return;
    if (!FitsBusinessDay(*duration)) {
        QApplication::beep();
        Refuse(m_durationBox,
               "Time duration exceeds the maximum business hour range. Please select a smaller time duration.");
        return;
    }
    // The new duration is stored and compared with the old one in one step. The same duration goes
    // on after the last result; a different one starts again at the day the dialog opened with. A
    // duration refused above never gets this far, so it leaves the search where it was.
    if (std::exchange(m_duration, *duration) != *duration) {
        m_day = m_startDate;
        m_slice = 0;
        m_view.SetGridStart(m_startDate);
    }
    Search();
}

void OXAutoFindDlg::CmAdd()
{
    const std::optional<IntervalValue> duration = ReadDuration();
    if (!duration)
        return;
    const int slices = SlicesFor(MinutesOf(*duration));
    if (slices == 0) {
        QApplication::beep();
    } else if (slices > m_found->slices.Count()) {
        CmFindNext(); // The user has since asked for more time than is free there.
    } else {
        // Only the beginning of the run is booked: for a run of slices 36 to 44 and a duration of
        // 4 slices, the end becomes 40. A result is sure to exist, since Add is enabled only with
        // one.
        m_found->slices.end = m_found->slices.begin + slices;
        accept();
    }
}

void OXAutoFindDlg::Search()
{
    // The old result goes first, so a search that is stopped or fails ends with none.
    m_found.reset();
    m_view.SelectTime(std::nullopt);
    m_limit = m_view.GridStart().AddMonths(MonthsBetweenQuestions);
    SearchPage();
}

void OXAutoFindDlg::SearchPage()
{
    // With seven whole boxes, days 0 to 6 from the grid's start are searched here, and day 7 has
    // to wait for the next page.
    while (DaysBetween(m_view.GridStart(), m_day) < m_view.WeekPane().WholeBoxCount()) {
        if (SearchDay()) {
            ShowResult();
            return;
        }
        m_day = m_day.AddDays(1);
        // Only the day on which a search resumes starts part of the way through; later days start
        // afresh.
        m_slice = 0;
    }
    m_resultLabel->setText("Searching... Press Esc to stop.");
    EnableControls(false);
    m_nextPage.start();
}

bool OXAutoFindDlg::SearchDay()
{
    // A failure counts as the end of the search. The result is still empty then, so ShowResult
    // reports that nothing was found.
    if (!Succeeded(m_view.Schedule().Status(), text::BusyTimeUnknown))
        return true;
    if (IsSameDay(m_day, PackedDateTime::Latest())) {
        ShowInformation(NothingFound);
        return true;
    }
    // A skipped day does not reach the limit check below, so the question about going on waits for
    // a day that was really searched.
    if (!m_includeWeekends->isChecked() && !Preferences().IsWorkDay(m_day))
        return false;

    const SliceRange hours{std::max(BusinessHours().begin, m_slice), BusinessHours().end};
    if (const auto run = FindFreeRun(m_view.Schedule().UsedTime(m_day), hours, SlicesFor(MinutesOf(m_duration)))) {
        m_found = {{m_day}, *run};
        // The next search on this day begins where this run ends, so it cannot give the same run
        // again.
        m_slice = run->end;
        return true;
    }
    if (m_day <= m_limit)
        return false;
    // The new limit is set before the question, so that a yes carries on for six more months from
    // this day. A no returns true and ends the search without a result.
    m_limit = m_day.AddMonths(MonthsBetweenQuestions);
    QApplication::beep();
    return !AskYesNo("Can not find an available time in the last six months. Would you like to search through another "
                     "six months?");
}

void OXAutoFindDlg::TurnPage()
{
    m_view.SetGridStart(m_day, m_view.DayOffset());
    SearchPage();
}

void OXAutoFindDlg::ShowResult()
{
    // Esc leads here with a page turn still pending, which would otherwise take the view past the
    // result.
    m_nextPage.stop();
    m_resultLabel->setText(m_found ? ResultText(*m_found) : NothingFound);
    EnableControls(true);
    m_view.SelectTime(m_found);

    if (!m_found) {
        m_view.SetTopHour(Preferences().GetBusinessDayStart() / MinutesPerHour);
        return;
    }
    // The view scrolls only if the run begins out of sight. With top hour 8 and 10 rows, hours 8
    // to 17 stay put, while 18 becomes the new top.
    const int hour = m_found->slices.begin / SlicesPerHour;
    if (hour < m_view.TopHour() || hour >= m_view.TopHour() + m_view.WeekPane().VisibleHourRows())
        m_view.SetTopHour(hour);
}

void OXAutoFindDlg::EnableControls(bool enable)
{
    // Qt would hand the focus to Cancel, which the next Enter would then press.
    if (!enable && m_findNext->isEnabled()) {
        m_focusBeforeSearch = focusWidget() ? focusWidget() : m_durationBox;
        setFocus();
    }
    m_durationBox->setEnabled(enable);
    m_includeWeekends->setEnabled(enable);
    m_findNext->setEnabled(enable);
    m_add->setEnabled(enable && m_found);
    Button(QDialogButtonBox::Help)->setEnabled(enable);
    // This has to follow the enabling above, because a disabled widget does not take the focus.
    if (enable && m_focusBeforeSearch)
        std::exchange(m_focusBeforeSearch, nullptr)->setFocus();
}

void OXAutoFindDlg::keyPressEvent(QKeyEvent* event)
{
    // During a search Esc only stops it, and the dialog stays open; otherwise the base class
    // handles the key.
    if (event->key() == Qt::Key_Escape && IsSearching())
        ShowResult();
    else
        OXDialog::keyPressEvent(event);
}

void OXAutoFindDlg::done(int result)
{
    // Accepting and rejecting both pass through here, so no page turns after closing and no
    // selection stays in the view. The result itself is kept for Run to return.
    m_nextPage.stop();
    m_view.SelectTime(std::nullopt);
    OXDialog::done(result);
}
