/*
 * Keeps the marks in the lines' check states and leaves Qt's own selection unused, so the caret
 * can move without changing them. Clicks and the space bar both end in the virtual ChooseLine,
 * where a derived list can step in. Marks set by code go through SetLineSelection, which neither
 * heeds the read-only state nor emits LineToggled.
 */
#include "whocat/lists/OXWCOwnerDrawListBox.h"

#include "ui/Icons.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

constexpr QSize SizeInCharacters{32, 15};
constexpr int LinePadding = 4;

/// Highlights the caret's line only while the list has the focus, so that it is not taken for a marked one.
class CaretDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // With a font 20 high and smaller icons, a line is 24 high. Lines with and without an icon
        // get the same height.
        const int height = std::max(option.fontMetrics.height(), SmallIconSize) + LinePadding;
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The view gives the focus state to the current line while it has the focus itself, so the
        // highlight follows the caret and goes when the focus leaves.
        option->state.setFlag(QStyle::State_Selected, option->state.testFlag(QStyle::State_HasFocus));
    }
};

} // namespace

OXWCOwnerDrawListBox::OXWCOwnerDrawListBox(const QString& name)
{
    setObjectName(name);
    setSelectionMode(NoSelection);
    setItemDelegate(new CaretDelegate(this));
    setIconSize({SmallIconSize, SmallIconSize});
    connect(this, &QListWidget::itemClicked, this, [this](const QListWidgetItem* line) { ChooseLine(row(line)); });
}

void OXWCOwnerDrawListBox::AddLine(const QString& text, const QIcon& icon)
{
    auto* line = new QListWidgetItem(text);
    if (!icon.isNull())
        line->setIcon(icon);
    // Not user-checkable: a click on the box must go the same way as one on the name.
    line->setFlags(Qt::ItemIsEnabled);
    // Setting a state, even an unchecked one, is what makes the box appear.
    line->setCheckState(Qt::Unchecked);
    addItem(line);
}

bool OXWCOwnerDrawListBox::IsLineSelected(int row) const
{
    // The row must exist, because item() returns null for any other.
    return item(row)->checkState() == Qt::Checked;
}

void OXWCOwnerDrawListBox::SetLineSelection(int row, bool selected)
{
    item(row)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
}

void OXWCOwnerDrawListBox::SelectAll(bool selected)
{
    for (int row = 0; row < count(); ++row)
        SetLineSelection(row, selected);
}

QSize OXWCOwnerDrawListBox::sizeHint() const
{
    // An average character 7 wide asks for a width of 224.
    return {SizeInCharacters.width() * fontMetrics().averageCharWidth(),
            SizeInCharacters.height() * fontMetrics().height()};
}

void OXWCOwnerDrawListBox::ChooseLine(int row)
{
    if (m_readOnly)
        return;
    SetLineSelection(row, !IsLineSelected(row));
    // Sent after the change, so that a receiver reads the new mark.
    emit LineToggled(row);
}

void OXWCOwnerDrawListBox::keyPressEvent(QKeyEvent* event)
{
    // Space without a current line falls through to the base class, as other keys do.
    if (event->key() == Qt::Key_Space && currentItem())
        ChooseLine(currentRow());
    else
        QListWidget::keyPressEvent(event);
}

void OXWCOwnerDrawListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit FocusGained();
}
