/*
 * Proposes a day, selected so that typing replaces it, and takes over the typed one when the
 * dialog closes.
 */
#include "whocat/search/OXFindDateDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"

#include <QFormLayout>

OXFindDateDlg::OXFindDateDlg(QWidget* parent, PackedDateTime proposed)
    : OXDialog(help::FindDate, parent, "Find Date")
    , m_date(proposed.StartOfDay())
    , m_edit(Named<OXDateEdit>("date"))
{
    m_edit->SetDate(m_date);
    m_edit->selectAll();
    Body()->addLayout(Form({{"&Date", m_edit}}));
}

bool OXFindDateDlg::CanClose()
{
    PackedDateTime date = m_date;
    // An empty edit means today. A date with year 0 is refused like an unreadable one, and
    // `m_date` stays unchanged.
    if (m_edit->GetDate(date, WhenEmpty::UseToday, OnInvalid::StaySilent) == ParseResult::Invalid || date.Year() == 0)
        return Refuse(m_edit);
    m_date = date;
    return true;
}
