/*
 * Shows a check box for each choice and turns the ticks into the caller's mask, which it holds by
 * reference. Subclasses fill `m_boxes` through CreateChoice() or AddNamedChoices(), and the other
 * methods work from that map. The mask is written when CanClose() agrees or Clear is pressed, so a
 * cancelled dialog leaves it alone.
 */
#include "whocat/search/ChoiceSearchDialog.h"

#include "ui/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

namespace {

constexpr int ChoicesPerColumn = 8;

} // namespace

ChoiceSearchDialog::ChoiceSearchDialog(HelpContext context, QWidget* parent, const QString& title, ChoiceMask& mask)
    : OXDialog(context, parent, title)
    , m_mask(mask)
{
    AddButton("clear", "C&lear", [this] { CmClear(); });
}

QCheckBox* ChoiceSearchDialog::CreateChoice(int number, const QString& label)
{
    auto* box = Named<QCheckBox>(QString("choice%1").arg(number), label);
    box->setChecked(m_mask.Has(number));
    m_boxes[number] = box;
    return box;
}

void ChoiceSearchDialog::AddNamedChoices(const QStringList& names)
{
    auto* grid = new QGridLayout;
    for (int number = 0; number < names.size(); ++number) {
        // A single ampersand would mark a shortcut key: "R&D" has to become "R&&D" to be shown as
        // "R&D".
        const QString label = QString(names[number]).replace("&", "&&");
        // Fills each column downwards: number 10 goes to row 2 of column 1.
        grid->addWidget(CreateChoice(number, label), number % ChoicesPerColumn, number / ChoicesPerColumn);
    }
    QBoxLayout* buttons = Column({CreateButton("all", "&All", this, [this] { CheckAll(true); }),
                                  CreateButton("none", "&None", this, [this] { CheckAll(false); }), Stretch});
    QBoxLayout* row = Row({grid, buttons});
    row->setStretch(0, 1);
    Body()->addLayout(row);
}

void ChoiceSearchDialog::CmClear()
{
    m_mask = {};
    done(Accepted);
}

bool ChoiceSearchDialog::CanClose()
{
    ChoiceMask chosen = ChoiceMask::None();
    bool everyChoice = true;
    for (const auto& [number, box] : m_boxes) {
        if (box->isChecked())
            chosen.Add(number);
        else if (box->isEnabled())
            everyChoice = false;
    }
    if (chosen == ChoiceMask::None())
        return false;
    // With no enabled box left unticked, the blank mask is stored, the same one that CmClear()
    // leaves. A disabled box without a tick does not prevent this.
    m_mask = everyChoice ? ChoiceMask() : chosen;
    return true;
}

void ChoiceSearchDialog::CheckAll(bool checked)
{
    for (const auto& [number, box] : m_boxes)
        box->setChecked(checked);
}
