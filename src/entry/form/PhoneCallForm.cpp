/*
 * Records a phone call while a timer measures its length, or shows one entered before for
 * correction. The length lives both in m_timer and in the text of m_length, and m_lengthText
 * decides between them: while the field still holds that text the timer may overwrite it,
 * otherwise ReadCallLength() has to bring the user's text into the timer first. Read() goes
 * through the parts in order and returns the first field at fault. In a multiple modify the length
 * and timer are disabled, and direction and status gain an "Unchanged" choice.
 */
#include "entry/form/PhoneCallForm.h"

#include "controls/edits/KVQuickFillFromHistoryListEditBox.h"
#include "controls/edits/NumberEdits.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/tables/NameTable.h"
#include "entry/form/Fields.h"
#include "entry/form/PhoneFields.h"
#include "entry/form/TimeFields.h"
#include "entry/form/TimerSign.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int NameLimit = 49;
constexpr int NumberLimit = 20;
constexpr int ExtensionLimit = 9;

/// Radio buttons exclude each other within their parent, so each set needs a widget of its own.
QWidget* RadioRow(const QList<LayoutItem>& items)
{
    auto* row = new QWidget;
    row->setLayout(Row(items));
    row->layout()->setContentsMargins({});
    return row;
}

} // namespace

PhoneCallForm::PhoneCallForm(EntryDraft& draft)
    : DatedForm(draft)
    , m_timer(draft.Entry().IsNew() ? 0 : Record().callMinutes)
    , m_times(new TimeFields(draft, this))
    , m_incoming(Named<QRadioButton>("incoming", "&Incoming"))
    , m_outgoing(Named<QRadioButton>("outgoing", "Outgoin&g"))
    , m_length(Named<OXRealTIEdit>("length"))
    , m_timerOff(Named<QRadioButton>("timerOff", "Off"))
    , m_sign(new TimerSign)
    , m_status(Named<QComboBox>("status"))
    , m_alarm(Named<QCheckBox>("alarm", "Set Ala&rm"))
    , m_purge(CreateFlagBox("purge", text::PurgeAfter60Days, draft, !Record().keep))
{
    OXEdit* name =
        m_texts.AddQuickFill("name", Record().call.name, HistoryList::CallName, NameLimit, OXEditCaps::Words);
    name->setEnabled(!draft.IsMultiple());
    // Each call keeps its own length.
    m_length->setEnabled(!draft.IsMultiple());
    // The label has to exist before CreateDirectionRow(), where checking `incoming` already runs
    // the handler that changes its text.
    m_nameLabel = CreateLabel("T&o", name);
    m_alarm->setChecked(Record().HasAlarm());
    FillStatusList();

    QFormLayout* rows = Form({{{}, CreateDirectionRow()},
                              {"Num&ber", CreateNumberRow()},
                              {"&Date", Row({Date().Edit(), CreateLabel("&Time", m_times->Begin()), m_times->Begin()})},
                              {"&Length", Row({m_length, CreateTimerRow()})},
                              {"&Status", m_status},
                              {{}, Row({m_alarm, m_purge, Stretch})}});
    // The row goes in separately, just below the direction, so that it uses the label whose text
    // follows the direction.
    rows->insertRow(1, m_nameLabel, name);
    SetContent(rows);
}

QWidget* PhoneCallForm::Read()
{
    m_texts.Store();
    m_phone->Store();
    if (QWidget* fault = m_times->Read())
        return fault;
    if (!ReadCallLength())
        return m_length;
    Record().callMinutes = m_timer.WholeMinutes();
    // ReadMarks() copies the minute of the record's date into the alarm, so it runs after the
    // times have been read.
    ReadMarks();
    return DatedForm::Read();
}

QWidget* PhoneCallForm::FirstField() const
{
    return Draft().IsMultiple() ? Date().Edit() : nullptr;
}

void PhoneCallForm::Tick()
{
    if (!m_timer.IsRunning())
        return;
    // The field is left alone while the user is in it or has changed its text. The timer runs on
    // regardless.
    if (m_length->text() == m_lengthText && !m_length->hasFocus())
        ShowLength();
    m_sign->Blink();
    TimerSign::MoveBlinkOn();
}

void PhoneCallForm::StopCallTimer()
{
    // The two buttons exclude each other, so this unchecks "On", whose toggled signal stops the
    // timer through SetTimerRunning().
    m_timerOff->setChecked(true);
    m_sign->hide();
}

QWidget* PhoneCallForm::CreateDirectionRow()
{
    // Connected before a button is checked, so an incoming call gets "Fr&om" at once. For an
    // outgoing one the signal does not come and the label keeps its first text, "T&o".
    connect(m_incoming, &QRadioButton::toggled, this,
            [this](bool incoming) { m_nameLabel->setText(incoming ? "Fr&om" : "T&o"); });
    if (!Draft().IsMultiple()) {
        (Record().incoming ? m_incoming : m_outgoing)->setChecked(true);
        return RadioRow({m_incoming, m_outgoing, Stretch});
    }
    auto* unchanged = Named<QRadioButton>("directionUnchanged", "&Unchanged");
    unchanged->setChecked(true);
    return RadioRow({m_incoming, m_outgoing, unchanged, Stretch});
}

QLayout* PhoneCallForm::CreateNumberRow()
{
    auto* number = Named<KVQuickFillFromHistoryListEditBox>("number", Draft().Entry().Database(),
                                                            HistoryList::CallNumber, NumberLimit);
    m_phone = new PhoneFields(Draft().Entry(), Record().call.phone, number, ExtensionLimit, this);
    if (Draft().IsMultiple()) {
        for (QWidget* field : {m_phone->Number(), m_phone->Extension(), m_phone->DialButton()})
            field->setEnabled(false);
    }
    return Row({number, CreateLabel("E&xt", m_phone->Extension()), m_phone->Extension(), m_phone->DialButton(),
                m_phone->DialExtensionButton()});
}

QWidget* PhoneCallForm::CreateTimerRow()
{
    auto* timerOn = Named<QRadioButton>("timerOn", "On");
    QWidget* row = RadioRow({CreateLabel("Timer"), timerOn, m_timerOff, m_sign, Stretch});
    // A hidden sign takes no room, so without this height the row could grow when the sign
    // appears.
    row->setMinimumHeight(m_sign->sizeHint().height());
    m_sign->hide();
    // This sets m_lengthText, which the handlers connected below compare with the field.
    ShowLength();

    CheckOnLeaving(*m_length, this, [this] { ReadCallLength(); });
    connect(timerOn, &QRadioButton::toggled, this, &PhoneCallForm::SetTimerRunning);
    // A new call counts as being made now: checking "On" after the connection starts the timer
    // straight away.
    const bool isUnderWay = Draft().Entry().IsNew() && !Draft().IsMultiple();
    (isUnderWay ? timerOn : m_timerOff)->setChecked(true);
    // No one call of several is being made.
    row->setEnabled(!Draft().IsMultiple());
    return row;
}

void PhoneCallForm::FillStatusList()
{
    m_status->addItems(Draft().Entry().Database().CallStatuses().Names());
    // The extra item moves each status down by one, so status 2 stands at index 3.
    // ShowStatusNames() and ReadMarks() allow for the same shift.
    if (Draft().IsMultiple())
        m_status->insertItem(0, text::Unchanged);
    m_status->setCurrentIndex(Draft().IsMultiple() ? 0 : Record().callStatus);
    connect(&Shell::Instance(), &Shell::DatabaseChanged, this, &PhoneCallForm::ShowStatusNames);
}

void PhoneCallForm::ShowStatusNames()
{
    const int first = Draft().IsMultiple() ? 1 : 0;
    const QStringList names = Draft().Entry().Database().CallStatuses().Names();
    // Texts are replaced in place, as refilling the list would lose the user's selection.
    for (int status = 0; status < names.size(); ++status)
        m_status->setItemText(first + status, names[status]);
}

void PhoneCallForm::SetTimerRunning(bool running)
{
    m_timer.SetRunning(running);
    // Stopping leaves the sign visible but at rest; StopCallTimer() is what hides it.
    m_sign->Rest();
    if (running)
        m_sign->show();
    else if (m_length->text() == m_lengthText)
        ShowLength();
}

bool PhoneCallForm::ReadCallLength()
{
    // Text that the form wrote is not read back, since the timer may have moved on. If the field
    // still shows 3.5 because it has the focus while the timer is at 3.9, reading it would lose
    // 0.4 minutes.
    if (m_length->text() == m_lengthText)
        return true;
    const std::optional<IntervalValue> tenths = m_length->ParseValueOrClear();
    if (!tenths || !m_timer.Correct(*tenths))
        return false;
    // Rewriting the field makes its text the form's own again, so the timer may go on updating it.
    ShowLength();
    return true;
}

void PhoneCallForm::ShowLength()
{
    m_lengthText = Draft().IsMultiple() ? text::Unchanged : FormatFixedPoint(m_timer.TenthsOfMinutes());
    m_length->setText(m_lengthText);
}

void PhoneCallForm::ReadMarks()
{
    EntryRecord& record = Record();
    record.incoming = m_incoming->isChecked();
    // With "Unchanged" checked, neither button is, and the false stored above does not count as a
    // choice.
    Draft().SetFieldChosen(EntryChange::CallDirection, m_incoming->isChecked() || m_outgoing->isChecked());

    // In a multiple modify index 3 gives status 2, and "Unchanged" at index 0 gives -1, which is
    // stored as 0 but marked as not chosen.
    const int status = m_status->currentIndex() - (Draft().IsMultiple() ? 1 : 0);
    record.callStatus = std::max(status, 0);
    Draft().SetFieldChosen(EntryChange::CallStatus, status >= 0);

    // The alarm is set for the time of the call itself. Its box has only two states, so just a
    // checked one is marked as chosen.
    record.alarmMinute = m_alarm->isChecked() ? record.entryDate.Minute() : NoTime;
    Draft().SetFieldChosen(EntryChange::Alarm, m_alarm->isChecked());
    record.keep = !ReadFlagBox(*m_purge, Draft(), EntryChange::Purge);
}
