/*
 * Each button searches from the view's present date in its direction, and a hit moves the view
 * while the dialog stays open. The next scan starts from the date the view has moved to, so
 * repeated presses go on from hit to hit.
 */
#include "whocat/search/OXFindEntries.h"

#include "shell/View.h"
#include "ui/Controls.h"
#include "viewkit/ViewDates.h"
#include "whocat/WhoCatHelp.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

OXFindEntries::OXFindEntries(QWidget* parent, View& view)
    : OXDialog(help::ScanTime, parent, "Scan Time", QDialogButtonBox::Cancel)
    , m_view(view)
    , m_status(CreateLabel("Choose Search Direction"))
{
    m_status->setObjectName("status");
    m_status->setAlignment(Qt::AlignCenter);
    QPushButton* back = CreateButton("back", "&Back", this, [this] { Scan(Direction::Backward); });
    QPushButton* forward = CreateButton("forward", "&Forward", this, [this] { Scan(Direction::Forward); });
    Body()->addLayout(Column({m_status, Row({back, forward})}));
    forward->setDefault(true);
    forward->setFocus();
}

void OXFindEntries::Scan(Direction direction)
{
    // Without a hit the view stays where it is, and only the status text tells of the scan.
    const std::optional<PackedDateTime> date =
        FindEntryDate(m_view.Query(), m_view.GetViewType(), m_view.ViewDate(), direction);
    m_status->setText(date ? "Entries found." : "No entries found.");
    if (date)
        m_view.ShowDate(*date);
}
