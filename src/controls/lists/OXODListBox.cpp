/*
 * Draws each item as a picture centred above its caption, and sizes the list to fit its items. The
 * delegate measures and paints an item with the same padding, so those two must change together.
 * The list's own size request is built on these measurements.
 */
#include "controls/lists/OXODListBox.h"

#include "ui/Icons.h"

#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int Padding = 4;
constexpr int MostItemsAskedFor = 7;
constexpr int LeastWidth = 96;

/// Keeps the picture off the item's edge, and the highlight on the whole item.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = option.fontMetrics.horizontalAdvance(index.data().toString()) + 4 * Padding;
        // Paint takes one Padding off the top and one off the bottom, which leaves just the
        // picture's height plus one line of text.
        return {width, option.decorationSize.height() + option.fontMetrics.height() + 2 * Padding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = item.widget->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);

        const QRect inside = item.rect.adjusted(0, Padding, 0, -Padding);
        const bool enabled = item.state.testFlag(QStyle::State_Enabled);
        const bool selected = item.state.testFlag(QStyle::State_Selected);
        const QRect picture(inside.topLeft(), QSize(inside.width(), item.decorationSize.height()));
        item.icon.paint(painter, picture, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        style->drawItemText(painter, inside, Qt::AlignHCenter | Qt::AlignBottom, item.palette, enabled, item.text,
                            selected ? QPalette::HighlightedText : QPalette::Text);
    }
};

} // namespace

OXODListBox::OXODListBox(QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new PictureDelegate(this));
    setIconSize({LargeIconSize, LargeIconSize});
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QListWidgetItem* OXODListBox::AddItemWithBitmap(const QString& text, const QString& iconName)
{
    auto* item = new QListWidgetItem(Icon(iconName), text, this);
    // The width is fixed to what sizeHint gives, so the layout must ask again after a new caption.
    updateGeometry();
    return item;
}

QSize OXODListBox::sizeHint() const
{
    // From the eighth item on, the vertical scroll bar would take its width from the captions, so
    // it is added.
    const int scrollBar = count() > MostItemsAskedFor ? verticalScrollBar()->sizeHint().width() : 0;
    // An empty list asks for LeastWidth and no item height, since the row height is multiplied by
    // a count of 0.
    const QSize items(std::max(sizeHintForColumn(0), LeastWidth) + scrollBar,
                      std::min(count(), MostItemsAskedFor) * sizeHintForRow(0));
    return items + 2 * QSize(frameWidth(), frameWidth());
}
