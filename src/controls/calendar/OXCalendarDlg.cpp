/*
 * Lets the user pick a day from one month, shown under a bold caption. The dialog keeps no date of
 * its own: the calendar control holds it, and the buttons change it there. After such a change the
 * caption is written anew from that date, and then a virtual hook runs: OnDateStepped leaves the
 * dialog open, while OnDateChosen accepts it.
 */
#include "controls/calendar/OXCalendarDlg.h"

#include "controls/ControlsHelp.h"
#include "controls/Placement.h"
#include "controls/calendar/OXCalControl.h"
#include "os/Clock.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int CellPadding = 8;

struct StepButton {
    const char* name;
    const char* icon;
    const char* tip;
    int count;
    DateUnit unit;
};

constexpr StepButton StepButtons[] = {
    {"previousMonth", "ribbon/month-back", "Move backward by one month", -1, DateUnit::Month},
    {"previousWeek", "ribbon/week-back", "Move backward by one week", -1, DateUnit::Week},
    {"nextWeek", "ribbon/week-forward", "Move forward by one week", 1, DateUnit::Week},
    {"nextMonth", "ribbon/month-forward", "Move forward by one month", 1, DateUnit::Month},
};

} // namespace

OXCalendarDlg::OXCalendarDlg(QWidget* parent, PackedDateTime date)
    : OXDialog(help::DateSelection, parent, "Date Selection", QDialogButtonBox::NoButton)
    , m_caption(Named<QLabel>("month"))
    , m_calendar(Named<OXCalControl>("calendar", OtherMonthDays::Coloured, CellPadding))
{
    QFont captionFont = font();
    captionFont.setBold(true);
    m_caption->setFont(captionFont);
    m_caption->setAlignment(Qt::AlignCenter);
    Body()->addLayout(Column({m_caption, m_calendar, CreateButtons()}));
    // Ties the dialog to its size hint, so that the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_calendar, &OXCalControl::DateChanged, this, &OXCalendarDlg::ShowCaption);
    connect(m_calendar, &OXCalControl::DateChosen, this, &OXCalendarDlg::OnDateChosen);
    m_calendar->SetDate(date.IsValid() ? date : DateToday());
    m_calendar->setFocus();
    ShowCaption();
}

PackedDateTime OXCalendarDlg::Date() const
{
    return m_calendar->Date();
}

QLayout* OXCalendarDlg::CreateButtons()
{
    auto* row = new QHBoxLayout;
    for (const StepButton& step : StepButtons) {
        auto* button = Named<OXSmartButton>(step.name, step.icon, step.tip);
        // A button held down goes on stepping, as auto-repeat emits clicked again and again.
        button->setAutoRepeat(true);
        // The focus stays in the calendar, so that its keys still work after a click here.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, [this, step] { Step(step.count, step.unit); });
        row->addWidget(button);
    }

    auto* today = Named<QToolButton>("today");
    today->setText("&Today");
    today->setToolTip("Move to today");
    today->setFocusPolicy(Qt::NoFocus);
    today->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(today, &QAbstractButton::clicked, this, &OXCalendarDlg::CmToday);
    // The row holds the four stepping buttons by now, so 4 / 2 = 2 puts Today between the two that
    // go back and the two that go forward.
    row->insertWidget(row->count() / 2, today);
    return row;
}

// The hook comes last, so that an override finds the new date and caption in place.
void OXCalendarDlg::Step(int count, DateUnit unit)
{
    if (unit == DateUnit::Week)
        m_calendar->ScrollWeeks(count);
    else
        m_calendar->SetDate(Date().AddMonths(count));
    ShowCaption();
    OnDateStepped();
}

void OXCalendarDlg::CmToday()
{
    m_calendar->SetDate(DateToday());
    ShowCaption();
    OnDateChosen();
}

void OXCalendarDlg::ShowCaption()
{
    // Reads the date back from the calendar, so it must run after SetDate or ScrollWeeks.
    m_caption->setText(MonthCaption(Date()));
}

std::optional<PackedDateTime> PickDate(QWidget* parent, PackedDateTime date, const QRect& anchor)
{
    OXCalendarDlg dialog(parent, date);
    // Comes before Execute, which shows the dialog and returns once it is closed.
    PlaceAtAnchor(dialog, anchor);
    return dialog.Execute() ? std::optional(dialog.Date()) : std::nullopt;
}
