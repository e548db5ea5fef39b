/*
 * Offers two places for a note and leaves the move itself, with its messages, to
 * OXNotesView::RepositionNote().
 */
#include "views/notebook/OXPositionDlg.h"

#include "engine/OXDatabase.h"
#include "ui/Controls.h"
#include "views/notebook/OXNotesView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
constexpr int IconSize = 40;
} // namespace

OXPositionDlg::OXPositionDlg(QWidget* parent, EntryId note)
    : OXDialog(help::PositionNote, parent, "Position Note")
    , m_note(note)
    , m_top(Named<QRadioButton>("top", "&Top of List"))
{
    // With one button checked from the start, one of the pair is always chosen. That is why m_top
    // alone is stored: if it is not checked, the answer is the bottom.
    m_top->setChecked(true);
    QBoxLayout* choice =
        Column({CreateLabel("Position Current Note To:"), m_top, Named<QRadioButton>("bottom", "&Bottom of List")});
    Body()->addLayout(Row({Column({CreateIconLabel("views/notebook", IconSize), Stretch}), choice, Stretch}));
}

bool OXPositionDlg::CanClose()
{
    // After a refusal the other choice would fare no better, so the dialog closes either way.
    OXNotesView::RepositionNote(m_note, m_top->isChecked() ? OXDatabase::TopOfNotes : OXDatabase::BottomOfNotes);
    return true;
}
