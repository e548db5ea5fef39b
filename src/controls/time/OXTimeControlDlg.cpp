/*
 * Joins a time edit and a ruler in one dialog. Pointing at the ruler writes into the edit, and
 * only the edit's text is read on closing.
 */
#include "controls/time/OXTimeControlDlg.h"

#include "controls/ControlsHelp.h"
#include "controls/time/OXTimeControl.h"
#include "controls/time/OXTimeEdit.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int FirstHourShown = 7;

} // namespace

OXTimeControlDlg::OXTimeControlDlg(QWidget* parent, int minute, const QString& caption)
    : OXDialog(help::TimeInput, parent, caption)
    , m_time(minute)
    , m_edit(Named<OXTimeEdit>("time"))
{
    auto* ruler = Named<OXTimeControl>("ruler");
    ruler->SetTime(minute);
    // This follows SetTime, which scrolls the ruler itself and would otherwise undo the morning
    // view.
    ruler->SetViewStart(FirstHourShown * MinutesPerHour);
    if (minute != NoTime)
        ruler->SetTime(minute);
    connect(ruler, &OXTimeControl::TimePicked, m_edit, &OXTimeEdit::SetTime);

    m_edit->RemovePicker();
    m_edit->SetTime(minute);
    m_edit->selectAll();
    m_edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    Body()->addLayout(Row({Stretch, CreateLabel("&Time", m_edit), m_edit, Stretch}));
    Body()->addLayout(ruler->WithScrollButtons());
    AddButton("clear", "&Clear", [this] { m_edit->setText("No"); });
}

bool OXTimeControlDlg::CanClose()
{
    // Unreadable text leaves m_time as it was, and the dialog closes all the same.
    m_edit->GetTime(m_time);
    return true;
}
