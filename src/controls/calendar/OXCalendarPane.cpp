/*
 * Draws the current day with its weekday and holiday at the top of a column, above calendars of
 * consecutive months. m_date is the current day and m_markedPlace the month that shows its mark;
 * Arrange sets both and gives the months their dates. Dates from the view, the keys and the mouse
 * all pass through it. SetDate and a change made in a month also restart a single-shot timer, so
 * that a run of quick changes ends in one DateSettled, while FollowDate stops that timer.
 */
#include "controls/calendar/OXCalendarPane.h"

#include "controls/calendar/DayColours.h"
#include "controls/calendar/OXCalControl.h"
#include "os/Clock.h"
#include "ui/Theme.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr std::chrono::milliseconds SettleDelay{250};
constexpr int Margin = 8;
constexpr int CellPadding = 3;
constexpr int CaptionPadding = 8;
constexpr double CornerRadius = 5;
constexpr double SmallScale = 0.9;
constexpr double WeekdayScale = 1.3;
constexpr double DayNumberScale = 2.6;

// QFontInfo gives the pixel size really in use, where QFont::pixelSize would be -1 for a font set
// in points. A base of 15 pixels at DayNumberScale gives 15 * 2.6 = 39.
QFont Scaled(QFont font, double scale, QFont::Weight weight = QFont::Normal)
{
    font.setPixelSize(qRound(QFontInfo(font).pixelSize() * scale));
    font.setWeight(weight);
    return font;
}

QFont DayNumberFont(const QFont& base)
{
    return Scaled(base, DayNumberScale, QFont::Bold);
}

// Measured on a fixed text of two digits, so that the layout stays the same from day to day.
int DayNumberWidth(const QFont& base)
{
    return QFontMetrics(DayNumberFont(base)).horizontalAdvance("28") + Margin;
}

} // namespace

OXCalendarPane::OXCalendarPane(PackedDateTime date, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The pane filters its own events too, so that a press beside the months also emits Clicked.
    installEventFilter(this);
    for (int place = 0; place < MonthCount; ++place) {
        auto* month = new OXCalControl(OtherMonthDays::Grey, CellPadding, this);
        month->setFont(Scaled(font(), SmallScale));
        month->setFocusPolicy(Qt::NoFocus);
        month->installEventFilter(this);
        // Binds the place, as the signal itself carries just the date.
        connect(month, &OXCalControl::DateChanged, this, std::bind_front(&OXCalendarPane::OnMonthNotify, this, place));
        AcceptDropsOn(*month);
        m_months[place] = month;
    }
    // Needs all the months to exist. Calling Arrange and not SetDate leaves the timer alone, so
    // that opening the pane emits no DateSettled.
    Arrange(date, 0);

    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(SettleDelay);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] { emit DateSettled(m_date); });
}

void OXCalendarPane::SetDate(PackedDateTime date)
{
    if (!date.HasDate())
        return;
    Arrange(date, PlaceFor(date));
    m_settleTimer.start();
}

void OXCalendarPane::FollowDate(PackedDateTime date)
{
    m_settleTimer.stop();
    // A view reports back the day that was just clicked; the months must not move away under the mouse.
    if (date.HasDate() && !IsSameDay(date, m_date))
        Arrange(date, PlaceFor(date));
}

bool OXCalendarPane::KeyDown(int key)
{
    if (!OXCalendar::MovesDate(key))
        return false;
    // The keys move from the first month, which must hold the date first: the months around it only repeat its day.
    if (m_markedPlace != 0)
        Arrange(m_date, 0);
    // m_date and the timer are not touched here; they follow when the month reports its new date
    // to OnMonthNotify.
    return m_months.front()->HandleKey(key);
}

void OXCalendarPane::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

// Moves the months as little as it can. With March, April and May shown and room for all, a day in
// April gets place 1 and one in May place 2. A day in July also gets place 2, so the months become
// May, June and July. March or anything earlier gets place 0, and so does today, whatever is
// shown.
int OXCalendarPane::PlaceFor(PackedDateTime date) const
{
    const PackedDateTime month = date.StartOfMonth().StartOfDay();
    const auto monthAt = [this](int place) { return m_months[place]->Date().StartOfMonth(); };
    if (month <= monthAt(0) || IsSameDay(date, DateToday()) || !Fits(1))
        return 0;
    return month == monthAt(1) || !Fits(2) ? 1 : 2;
}

void OXCalendarPane::Arrange(PackedDateTime date, int place)
{
    m_date = date.StartOfDay();
    m_markedPlace = place;
    for (int other = 0; other < MonthCount; ++other) {
        // The other months take the same day, shifted: 15 May at place 1 gives 15 April, 15 May
        // and 15 June.
        m_months[other]->SetDate(m_date.AddMonths(other - place));
        m_months[other]->SetShowMark(other == place);
    }
    update();
}

void OXCalendarPane::OnMonthNotify(int place, PackedDateTime date)
{
    // A date within the current month keeps the months where they are, whichever of them reports
    // it. Otherwise the reporting month keeps its place: when the first one goes from 31 March to
    // 1 April, April becomes the first month.
    const bool staysInMonth = date.StartOfMonth() == m_date.StartOfMonth();
    Arrange(date, staysInMonth ? m_markedPlace : place);
    m_settleTimer.start();
}

bool OXCalendarPane::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit Clicked();
    // The press is only noticed here and still goes on to the widget it was meant for.
    return false;
}

QSize OXCalendarPane::sizeHint() const
{
    const int weekdayWidth = QFontMetrics(Scaled(font(), WeekdayScale)).horizontalAdvance("Wednesday");
    const int contentWidth = std::max(weekdayWidth + DayNumberWidth(font()), m_months.front()->sizeHint().width());
    // MonthRect depends on the pane's present width, but its bottom does not, so it can serve
    // here.
    return {contentWidth + 2 * Margin, MonthRect(MonthCount - 1).bottom() + Margin};
}

int OXCalendarPane::HeaderHeight() const
{
    // Two lines are kept for the holiday even on days without one, so that the months do not jump
    // up and down.
    const int holidayLines = 2 * QFontMetrics(Scaled(font(), SmallScale)).height();
    return Margin / 2 + QFontMetrics(Scaled(font(), WeekdayScale)).height() + holidayLines;
}

QRect OXCalendarPane::MonthRect(int place) const
{
    const int captionHeight = fontMetrics().height() + CaptionPadding;
    const int monthHeight = m_months[place]->sizeHint().height();
    // With a header of 70, captions of 24 and months of 120 pixels, the tops are 94, 238 and 382.
    const int top = HeaderHeight() + captionHeight + place * (monthHeight + captionHeight);
    return {Margin, top, width() - 2 * Margin, monthHeight};
}

bool OXCalendarPane::Fits(int place) const
{
    // The first month counts as fitting at any height, so there is always a place for the date.
    return place == 0 || MonthRect(place).bottom() < height();
}

void OXCalendarPane::resizeEvent(QResizeEvent*)
{
    for (int place = 0; place < MonthCount; ++place) {
        m_months[place]->setGeometry(MonthRect(place));
        m_months[place]->setVisible(Fits(place));
    }
    // The marked month has just been hidden, so its date goes to the first place.
    if (!Fits(m_markedPlace))
        Arrange(m_date, 0);
}

void OXCalendarPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Border());
    // One pixel narrower than the fill before it, which leaves a border line along the right edge.
    painter.fillRect(rect().adjusted(0, 0, -1, 0), Theme::Face());
    PaintInfo(painter);
    PaintMonthCaptions(painter);
}

void OXCalendarPane::PaintInfo(QPainter& painter) const
{
    const int numberWidth = DayNumberWidth(font());
    const QRect number(width() - Margin - numberWidth, Margin, numberWidth, HeaderHeight() - Margin);
    if (m_highlighted) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::Highlight());
        painter.drawRoundedRect(number, CornerRadius, CornerRadius);
    }
    painter.setFont(DayNumberFont(font()));
    const QColor heading = Theme::Legible(Theme::Cover, Theme::Face());
    painter.setPen(m_highlighted ? Theme::HighlightText() : heading);
    painter.drawText(number, Qt::AlignCenter, QString::number(m_date.Day()));

    QRect words(QPoint(Margin, Margin / 2), QPoint(number.left() - 1, HeaderHeight()));
    painter.setFont(Scaled(font(), WeekdayScale));
    painter.setPen(heading);
    painter.drawText(words, Qt::AlignTop, WeekdayName(m_date.DayOfWeek()));

    // Must come before the next setFont, as it moves down by the height of the weekday's font.
    words.setTop(words.top() + painter.fontMetrics().height());
    painter.setFont(Scaled(font(), SmallScale));
    painter.setPen(ColorOfDay(m_date));
    painter.drawText(words, Qt::AlignTop | Qt::TextWordWrap, HolidayName(m_date));
}

void OXCalendarPane::PaintMonthCaptions(QPainter& painter) const
{
    // Less than the gap that MonthRect leaves: with a font 16 pixels high the gap is 24 and the
    // caption takes the lower 18, which keeps it close to its own month.
    const int captionHeight = fontMetrics().height() + CaptionPadding / 4;
    painter.setPen(Theme::Ink());
    for (int place = 0; place < MonthCount && Fits(place); ++place) {
        const QRect month = MonthRect(place);
        painter.setFont(Scaled(font(), 1, place == m_markedPlace ? QFont::Bold : QFont::Normal));
        painter.drawText(QRect(month.left(), month.top() - captionHeight, month.width(), captionHeight),
                         Qt::AlignHCenter | Qt::AlignTop, MonthCaption(m_months[place]->Date()));
    }
}
