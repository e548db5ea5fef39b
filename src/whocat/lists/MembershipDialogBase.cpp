/*
 * Lays out one list with its buttons and adds type-ahead to it. A derived dialog calls AddList
 * from its constructor, after setting the list's read-only state, which is read here once.
 */
#include "whocat/lists/MembershipDialogBase.h"

#include "ui/Controls.h"
#include "whocat/lists/OXListBoxSpeller.h"
#include "whocat/lists/OXWCOwnerDrawListBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

void MembershipDialogBase::AddList(const QString& label, OXWCOwnerDrawListBox* list)
{
    QPushButton* all = CreateButton("all", "&All", this, [list] { list->SelectAll(true); });
    QPushButton* none = CreateButton("none", "&None", this, [list] { list->SelectAll(false); });
    for (QPushButton* button : {all, none, Button(QDialogButtonBox::Ok)})
        button->setEnabled(!list->IsReadOnly());

    if (!label.isEmpty())
        Body()->addWidget(CreateLabel(label, list));
    // The stretch of 1 gives spare height to the list rather than to the label.
    Body()->addLayout(Row({list, Column({all, none, Stretch})}), 1);
    new OXListBoxSpeller({list}, this);
}
