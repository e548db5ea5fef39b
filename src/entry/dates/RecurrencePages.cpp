/*
 * Holds the controls for all intervals in one row and shows just the pages that the current kind
 * needs. ShowPages sets m_kind and resets every control, and ShowPattern then lays a rule's values
 * over these defaults. For the way back, FaultyControl checks what the kind requires, and Pattern
 * turns the controls into a rule, with fallbacks for what cannot be read. Button ids count from 0
 * while weekdays and months in a pattern count from 1, so both directions shift by one.
 */
#include "entry/dates/RecurrencePages.h"

#include "controls/edits/OXDateEdit.h"
#include "controls/edits/OXSpinEditCtrl.h"
#include "controls/parser/ValueParser.h"
#include "engine/series/RecurrenceRule.h"
#include "entry/dates/DateFields.h"
#include "os/Clock.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

using enum RecurrenceKind;

namespace {

constexpr int DaysOfMonth = 31;
constexpr int DaysOfQuarter = 90;
constexpr int WeeksOfMonth = 4;
constexpr int WeeksOfQuarter = 12;
constexpr int LeapYear = 2000;
constexpr int WeekdayRows = 4;

enum Week { ThisWeek, NextWeek };

// The parity depends on the user's first day of the week, so the same date can fall into another
// week after that preference changes.
int ParityOf(PackedDateTime day)
{
    return DateWeekParity(day, Preferences().GetFirstDayOfWeek());
}

// Good for the numbers used here, 1 to 12: 2 takes the ending at index 1, "nd", and 4 is past the
// list and gets "th". From 21 on the endings would be wrong.
QString Ordinal(int number)
{
    static const QStringList endings{"st", "nd", "rd"};
    return QString::number(number) + endings.value(number - 1, "th");
}

/// The buttons' ids count from 0 for Sunday.
template <typename Button>
QButtonGroup* CreateWeekdayButtons(const QString& namePrefix, QObject* owner)
{
    auto* group = new QButtonGroup(owner);
    for (int day = 0; day < DaysPerWeek; ++day) {
        const QString name = WeekdayName(static_cast<Weekday>(day));
        group->addButton(Named<Button>(namePrefix + name, name), day);
    }
    return group;
}

// Fills the first column with ids 0 to 3 and the second with the rest: Friday, id 5, lands in row
// 1, column 1.
QLayout* Arrange(const QButtonGroup& group)
{
    auto* grid = new QGridLayout;
    for (QAbstractButton* button : group.buttons())
        grid->addWidget(button, group.id(button) % WeekdayRows, group.id(button) / WeekdayRows);
    return grid;
}

} // namespace

RecurrencePages::RecurrencePages(RecurrenceWords stored, std::function<void()> monthChosen)
    : m_stored(stored)
{
    CreateControls(std::move(monthChosen));
    CreatePages();

    ValidateOnLeaving(*m_day, [this] { return Day().has_value(); });
    ValidateOnLeaving(*m_date, [this] {
        const std::optional<PackedDateTime> date = ReadYearlyDate();
        if (date)
            ShowYearlyDate(date->Month(), date->Day());
        return date.has_value();
    });
}

void RecurrencePages::CreateControls(std::function<void()> monthChosen)
{
    m_weekdayBoxes = CreateWeekdayButtons<QCheckBox>("every", this);
    // A button group is exclusive by default, which would allow only one weekday.
    m_weekdayBoxes->setExclusive(false);
    m_weekdayButtons = CreateWeekdayButtons<QRadioButton>("on", this);
    m_weeks = new QButtonGroup(this);
    m_weeks->addButton(Named<QRadioButton>("thisWeek", "This Week"), ThisWeek);
    m_weeks->addButton(Named<QRadioButton>("nextWeek", "Next Week"), NextWeek);

    // The occurrence is chosen first, then its weekday, then the month.
    m_occurrence = Named<ChoiceBox>("occurrence", [this] {
        // While the pages are hidden, a choice must not move the focus.
        if (isVisible() && m_weekdayButtons->checkedButton())
            m_weekdayButtons->checkedButton()->setFocus(Qt::TabFocusReason);
    });
    // One row more than the weeks of a quarter, for "Last".
    m_occurrence->setMaxVisibleItems(WeeksOfQuarter + 1);
    m_month = Named<ChoiceBox>("month", [this, monthChosen] {
        if (isVisible())
            monthChosen();
    });
    m_month->setMaxVisibleItems(MonthsPerYear);
    for (int month = 1; month <= MonthsPerYear; ++month)
        m_month->addItem(ShortMonthName(month));
    m_day = Named<OXSpinEditCtrl>("day");
    m_date = Named<OXDateEdit>("yearlyDate");
    m_date->SetDateStyle(DateStyle::MonthName);
}

void RecurrencePages::CreatePages()
{
    const auto page = [](const QString& title, LayoutItem content) { return Group(title, Column({content, Stretch})); };
    const QList<RecurrenceKind> byWeekday{MonthlyWeekday, QuarterlyWeekday, YearlyWeekday};
    m_dayPage = page({}, Row({m_day, Stretch}));
    // The order is both the order on screen and the order in which FocusFirstPage looks for a
    // match. A kind that no page lists, such as Daily, shows nothing here.
    m_pages = {
        {page("&Weekday", Arrange(*m_weekdayBoxes)), {Weekly, BiWeekly}},
        {page("&1st Occurrence", Arrange(*m_weeks)), {BiWeekly}},
        {m_dayPage, {MonthlyDate, QuarterlyDate}},
        {page("&Date", Row({m_date, Stretch})), {YearlyDate}},
        {page("&Occurrence", m_occurrence), byWeekday},
        {page("&Weekday", Arrange(*m_weekdayButtons)), byWeekday},
        {page("&Month", m_month), {YearlyWeekday}},
    };

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    for (const auto& [widget, kinds] : m_pages)
        row->addWidget(widget);

    // Room for the largest interval, so that the dialog keeps its size.
    ShowPages(YearlyWeekday);
    // Measured while the three pages of YearlyWeekday are visible; measured later, it would follow
    // whichever interval is shown.
    setMinimumSize(sizeHint());
}

void RecurrencePages::ShowPages(RecurrenceKind kind)
{
    // Must be set before ShowDay below, which takes its upper limit from m_kind through LastDay.
    m_kind = kind;
    for (const auto& [widget, kinds] : m_pages)
        widget->setVisible(kinds.contains(kind));

    // Bit 0 stands for Sunday, so a value of 10, bits 1 and 3, ticks Monday and Wednesday.
    for (int day = 0; day < DaysPerWeek; ++day)
        m_weekdayBoxes->button(day)->setChecked(m_stored.N() & (1 << day));
    // Only a bi-weekly rule has a week to show; a new one starts this week.
    const bool nextWeek = m_stored.Kind() == BiWeekly && (m_stored.M() != 0) != (ParityOf(DateToday()) != 0);
    m_weeks->button(nextWeek ? NextWeek : ThisWeek)->setChecked(true);
    m_weekdayButtons->button(static_cast<int>(Weekday::Sunday))->setChecked(true);
    FillOccurrenceList(kind == QuarterlyWeekday ? WeeksOfQuarter : WeeksOfMonth);
    m_month->setCurrentIndex(0);
    m_dayPage->setTitle(kind == QuarterlyDate ? "&Day Of Quarter" : "&Day Of Month");
    ShowDay(1);
    ShowYearlyDate(DateToday().Month(), DateToday().Day());
}

void RecurrencePages::ShowPattern(const RecurrencePattern& pattern)
{
    // Comes first because it refills the occurrence list and resets all controls; values set
    // before it would be lost. The weekday boxes and the week keep what ShowPages took from the
    // stored words, not the pattern's.
    ShowPages(pattern.kind);
    if (pattern.kind == YearlyDate)
        ShowYearlyDate(pattern.month, pattern.day);
    else if (pattern.day != 0)
        ShowDay(pattern.day);
    // A pattern counts Sunday as 1, the buttons as 0. With weekday 0 the default, Sunday, stays
    // checked.
    if (QAbstractButton* weekday = pattern.weekday > 0 ? m_weekdayButtons->button(pattern.weekday - 1) : nullptr)
        weekday->setChecked(true);
    // An occurrence that the list lacks falls back to the first item instead of leaving the box
    // empty.
    m_occurrence->setCurrentIndex(qMax(m_occurrence->findData(pattern.occurrence), 0));
    m_month->setCurrentIndex(std::clamp(pattern.month, 1, MonthsPerYear) - 1);
}

void RecurrencePages::FillOccurrenceList(int count)
{
    m_occurrence->clear();
    for (int number = 1; number <= count; ++number)
        m_occurrence->addItem(Ordinal(number), number);
    m_occurrence->addItem("Last", RecurrencePattern::Last);
}

void RecurrencePages::ShowDay(int day)
{
    // The value just past the range stands for "Last": 32 for a month, 91 for a quarter. Any
    // larger day is cut to it, and Day() turns it back into RecurrencePattern::Last.
    m_day->SetRangeAndValue(1, LastDay(), SpinExtra::Last, qMin(day, LastDay() + 1));
}

void RecurrencePages::ShowYearlyDate(int month, int day)
{
    // A leap year lets 29 February be formatted. Only the text before the first comma is shown.
    m_date->setText(FormatDate({LeapYear, month, day}, DateStyle::MonthName).section(',', 0, 0));
}

bool RecurrencePages::FocusFirstPage()
{
    const auto first = std::ranges::find_if(m_pages, [this](const auto& page) { return page.second.contains(m_kind); });
    if (first == m_pages.end())
        return false;
    FocusFirstControl(first->first->layout());
    if (m_occurrence->isVisible())
        m_occurrence->showPopup();
    return true;
}

int RecurrencePages::LastDay() const
{
    return m_kind == QuarterlyDate ? DaysOfQuarter : DaysOfMonth;
}

int RecurrencePages::WeekdaySet() const
{
    int set = 0;
    // The reverse of the loop in ShowPages: Monday and Wednesday give 2 + 8 = 10.
    for (int day = 0; day < DaysPerWeek; ++day) {
        if (m_weekdayBoxes->button(day)->isChecked())
            set |= 1 << day;
    }
    return set;
}

std::optional<int> RecurrencePages::Day() const
{
    const Fallible<int> day = m_day->GetValue(OnInvalid::StaySilent);
    if (day.Status() == Result::InvalidArgument)
        return std::nullopt;
    // Only an invalid argument counts as unreadable. Any other missing value, or one above the
    // limit, means the last day: for a month 31 stays 31, but 32 becomes Last.
    return day && *day <= LastDay() ? *day : RecurrencePattern::Last;
}

std::optional<PackedDateTime> RecurrencePages::ReadYearlyDate() const
{
    PackedDateTime date = DateToday();
    if (m_date->GetDate(date, WhenEmpty::UseToday, OnInvalid::StaySilent) != ParseResult::Invalid)
        return date;
    // 29 February is a yearly date even when the coming year lacks it.
    const QString inLeapYear = QString("%1 %2").arg(m_date->text()).arg(LeapYear);
    const ParsedValue value = ParseDateTimeText(EditValueKind::Date, inLeapYear, {}, CurrentParseContext());
    return value ? std::optional(value.date) : std::nullopt;
}

// Looks only at controls that the current kind uses, so bad text on a hidden page cannot block the
// dialog. The weekday buttons and lists need no check, since ShowPages gives them a choice.
QWidget* RecurrencePages::FaultyControl() const
{
    if ((m_kind == Weekly || m_kind == BiWeekly) && WeekdaySet() == 0)
        return m_weekdayBoxes->buttons().first();
    if ((m_kind == MonthlyDate || m_kind == QuarterlyDate) && !Day())
        return m_day;
    return m_kind == YearlyDate && !ReadYearlyDate() ? m_date : nullptr;
}

RecurrencePattern RecurrencePages::Pattern(PackedDateTime thisWeek) const
{
    if (m_kind == YearlyDate) {
        // The fallback to today, like the 1 for the day below, matters only if FaultyControl was
        // not asked first.
        const PackedDateTime date = ReadYearlyDate().value_or(DateToday());
        return {.kind = m_kind, .day = date.Day(), .month = date.Month()};
    }
    // The words take only the values that the kind uses.
    return {.kind = m_kind,
            .weekdaySet = WeekdaySet(),
            .weekParity = ParityOf(m_weeks->checkedId() == NextWeek ? thisWeek.AddDays(DaysPerWeek) : thisWeek),
            .day = Day().value_or(1),
            .occurrence = m_occurrence->currentData().toInt(),
            .weekday = m_weekdayButtons->checkedId() + 1,
            .month = m_month->currentIndex() + 1};
}
