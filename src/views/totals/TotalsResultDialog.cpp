/*
 * Lets a chain of result dialogs close from the innermost outwards. Close All accepts a dialog,
 * the Details button that opened it sees true and accepts its own dialog, and so on up to the
 * first.
 */
#include "views/totals/TotalsResultDialog.h"

#include "ui/Controls.h"

#include <QLabel>
#include <QPushButton>

TotalsResultDialog::TotalsResultDialog(HelpContext context, QWidget* parent, const QString& title,
                                       const TotalsRecord& totals, const KVViewQuery& query)
    : OXDialog(context, parent, title, QDialogButtonBox::Close)
    , m_totals(totals)
    , m_query(query)
{
    AddButton("closeAll", "Close &All", [this] { accept(); });
    // Enter therefore closes just this dialog and leaves its opener open.
    Button(QDialogButtonBox::Close)->setDefault(true);
}

QPushButton* TotalsResultDialog::CreateDetailButton(const QString& name, bool enabled, std::function<bool()> execute)
{
    QPushButton* button = CreateButton(name, "Details...", this, [this, execute = std::move(execute)] {
        if (execute())
            accept();
    });
    button->setEnabled(enabled);
    return button;
}

QLabel* TotalsResultDialog::CreateFigure(const QString& name, const QString& text)
{
    QLabel* label = CreateLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Gives short figures a common width. The largest 32-bit sum, 2147483647 hundredths, has eight
    // digits before the point, as the sample does; a wider text gets its own width.
    label->setMinimumWidth(std::max(label->fontMetrics().horizontalAdvance("$00000000.00"), label->sizeHint().width()));
    return label;
}

QLabel* TotalsResultDialog::Emphasized(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
