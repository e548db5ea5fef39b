/*
 * Builds the named controls of the setup dialogs with their starting values already set, and lays
 * rows out in two columns. The controls are not yet connected to anything when they are filled, so
 * a caller's handlers do not see the starting value as a change.
 */
#include "setup/SetupControls.h"

#include "controls/edits/OXEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

namespace {
constexpr int MostVisibleItems = 15;
constexpr int ColumnGap = 12;
} // namespace

QCheckBox* CreateCheckBox(const QString& name, const QString& text, bool checked)
{
    auto* box = Named<QCheckBox>(name, text);
    box->setChecked(checked);
    return box;
}

QRadioButton* CreateRadioButton(const QString& name, const QString& text, bool checked)
{
    auto* button = Named<QRadioButton>(name, text);
    button->setChecked(checked);
    return button;
}

OXEdit* CreateEdit(const QString& name, int textLimit, const QString& text)
{
    auto* edit = Named<OXEdit>(name, textLimit);
    edit->setText(text);
    return edit;
}

QComboBox* CreateComboBox(const QString& name, const QStringList& items, int current)
{
    auto* combo = Named<QComboBox>(name);
    combo->addItems(items);
    combo->setMaxVisibleItems(MostVisibleItems);
    // An index of -1 leaves the box without a selection.
    combo->setCurrentIndex(current);
    return combo;
}

QComboBox* CreateValueComboBox(const QString& name, const NamedValues& choices)
{
    auto* combo = Named<QComboBox>(name);
    // The value is stored as the item's user data, so a caller can look it up with findData
    // whatever its position.
    for (const auto& [text, choice] : choices)
        combo->addItem(text, choice);
    return combo;
}

QLayout* TwoColumnForm(const QList<FormRow>& rows)
{
    // With an odd number of rows the right column gets the extra one: 7 rows give 3 on the left
    // and 4 on the right.
    const qsizetype half = rows.size() / 2;
    QBoxLayout* columns = Row({Form(rows.first(half)), Form(rows.sliced(half))});
    // Position 1 lies between the two forms.
    columns->insertSpacing(1, ColumnGap);
    return columns;
}
