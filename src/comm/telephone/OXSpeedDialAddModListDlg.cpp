/*
 * Edits the speed dials in a grid of name and number fields, one row to a slot. The constructor
 * fills the rows from the dialog's own SpeedDials; CanClose trims the texts, puts them back there
 * and saves them together. A half-filled row or a failed save is refused, so that the user can
 * correct it and try again.
 */
#include "comm/telephone/OXSpeedDialAddModListDlg.h"

#include "ui/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr HelpContext SpeedDialHelp{961};
constexpr int NameWidth = 260;
constexpr int NumberWidth = 150;
enum Column { NumberColumn, NameColumn, PhoneColumn };

} // namespace

OXSpeedDialAddModListDlg::OXSpeedDialAddModListDlg(QWidget* parent)
    : OXDialog(SpeedDialHelp, parent, "Speed Dial List")
{
    auto* grid = new QGridLayout;
    grid->addWidget(CreateLabel("Name"), 0, NameColumn);
    grid->addWidget(CreateLabel("Phone Number"), 0, PhoneColumn);
    // Slots count from 0, but names, labels and grid rows from 1: slot 0 becomes name1, number1
    // and "1." in row 1, below the headings.
    for (int slot = 0; slot < SpeedDials::Count; ++slot) {
        const SpeedDial& dial = m_dials.At(slot);
        m_names[slot] = Named<QLineEdit>(QString("name%1").arg(slot + 1), dial.name);
        m_names[slot]->setMaxLength(SpeedDial::MaxNameLength);
        m_names[slot]->setMinimumWidth(NameWidth);
        m_numbers[slot] = Named<QLineEdit>(QString("number%1").arg(slot + 1), dial.number);
        m_numbers[slot]->setMaxLength(SpeedDial::MaxNumberLength);
        m_numbers[slot]->setMinimumWidth(NumberWidth);
        grid->addWidget(CreateLabel(QString("%1.").arg(slot + 1)), slot + 1, NumberColumn);
        grid->addWidget(m_names[slot], slot + 1, NameColumn);
        grid->addWidget(m_numbers[slot], slot + 1, PhoneColumn);
    }
    Body()->addLayout(grid);
}

bool OXSpeedDialAddModListDlg::CanClose()
{
    // Nothing is written until every row is whole, so that Cancel after a refusal leaves the list as it was.
    for (int slot = 0; slot < SpeedDials::Count; ++slot) {
        const SpeedDial dial{m_names[slot]->text().trimmed(), m_numbers[slot]->text().trimmed()};
        // Two empty fields are allowed and clear the slot. With only one filled, Refuse is given
        // the empty one.
        if (dial.name.isEmpty() != dial.number.isEmpty()) {
            return Refuse(dial.name.isEmpty() ? m_names[slot] : m_numbers[slot],
                          QString("Both name and phone number must exist for item  #%1.").arg(slot + 1));
        }
        m_dials.Set(slot, dial);
    }
    if (m_dials.Save() != Result::Ok)
        return Refuse(m_names[0], "\n\nDelete some files from the drive and try again.");
    return true;
}
