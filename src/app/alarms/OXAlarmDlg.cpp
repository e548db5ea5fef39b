/*
 * Builds the alarm dialog and keeps the user's answer in its controls, where the caller reads it
 * after exec() returns. Tick adds up the waiting time and either closes the dialog as snoozed or
 * sounds the alarm again. An urgent message uses the same controls but hides them, so their state
 * still counts.
 */
#include "app/alarms/OXAlarmDlg.h"

#include "app/alarms/AlarmSignals.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace help {
constexpr HelpContext Alarm{517};
}

namespace {

constexpr int PictureSize = 48;
constexpr int TextWidth = 320;

QLabel* CreateHeadline(const AlarmRecord& alarm)
{
    QLabel* label = CreateLabel(alarm.kind == AlarmKind::UrgentMessage
                                    ? "Urgent Message from database " + CurrentDatabase().Name()
                                    : QString("Alarm at %1.").arg(FormatTimeOfDay(alarm.entryDateTime.Minute())));
    label->setObjectName("headline");
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* CreateUserLine(const AlarmRecord& alarm)
{
    const QString preposition = alarm.kind == AlarmKind::UrgentMessage ? "From" : "For";
    // An own entry carries the OwnEntry marker instead of a person's name, so the line is left
    // blank.
    const bool own = alarm.userName.compare(AlarmRecord::OwnEntry, Qt::CaseInsensitive) == 0;
    QLabel* label = CreateLabel(own ? " " : preposition + ":  " + alarm.userName);
    label->setObjectName("user");
    return label;
}

} // namespace

OXAlarmDlg::OXAlarmDlg(const AlarmRecord& alarm)
    : OXDialog(help::Alarm, nullptr, "Kelvane Organizer Alarm", QDialogButtonBox::Ok)
    , m_snooze(Named<QRadioButton>("snooze", "&Snooze"))
    , m_disable(Named<QCheckBox>("disable", "&Disable this recurring alarm"))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const bool urgent = alarm.kind == AlarmKind::UrgentMessage;

    QLabel* entryText = CreateWrappedLabel(alarm.text);
    entryText->setObjectName("text");
    entryText->setMinimumWidth(TextWidth);
    auto* clear = Named<QRadioButton>("clear", "&Clear");
    // Clear is the default: Ok without another choice clears the alarm. It is also the answer for
    // an urgent message, where the choice is hidden.
    clear->setChecked(true);

    QLabel* picture = CreateIconLabel(urgent ? "new-message" : "alarm-clock", PictureSize);
    Body()->addLayout(Row({Column({picture, Stretch}), Column({CreateHeadline(alarm), CreateUserLine(alarm), entryText,
                                                               Row({clear, m_snooze, Stretch}), m_disable})}));
    clear->setHidden(urgent);
    m_snooze->setHidden(urgent);
    m_disable->setHidden(urgent || alarm.type == EntryType::Message);
    AddButton("view", "&View", [this] { CmView(); })->setEnabled(EntryEditing::Provided());
}

void OXAlarmDlg::Tick(std::chrono::milliseconds elapsed)
{
    m_waited += elapsed;
    // An urgent message offers no snooze to the user, but one left unanswered still comes back later.
    if (HasWaited(Preferences().GetAutoSnoozeInterval())) {
        SnoozeNow();
    } else if (HasWaited(Preferences().GetAudioRepeatInterval())) {
        PlayAlarmSound();
        BringToTop(*this);
    }
}

bool OXAlarmDlg::HasWaited(int minutes) const
{
    // Only an exact multiple counts, so the ticks must add up to whole minutes. For 5 minutes,
    // ticks of 250 ms hit it at the 1200th tick and again at the 2400th. An interval of 0 turns
    // the action off.
    return minutes > 0 && m_waited % std::chrono::minutes(minutes) == std::chrono::milliseconds::zero();
}

bool OXAlarmDlg::IsSnoozed() const
{
    return m_snooze->isChecked();
}

bool OXAlarmDlg::IsDisabled() const
{
    // Snoozing wins over disabling, also when the dialog snoozes itself while the box is ticked.
    return !IsSnoozed() && m_disable->isChecked();
}

void OXAlarmDlg::CmView()
{
    // Viewing also accepts the dialog, so the alarm is cleared or snoozed by whichever button is
    // checked at that moment.
    m_wantsView = true;
    accept();
}

void OXAlarmDlg::SnoozeNow()
{
    // This works for an urgent message too, because a hidden button can still be checked.
    m_snooze->setChecked(true);
    accept();
}
