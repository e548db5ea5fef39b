/*
 * Maps a window of the item list onto a fixed set of rows. The scroll bar's value is the index of
 * the item in the first row, and ItemInRow adds the row to it for both showing and storing. The
 * items hold the values, and text typed into a row is copied to its item at once, so scrolling
 * loses nothing.
 */
#include "controls/lists/KVFieldScroller.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

KVFieldScroller::KVFieldScroller(std::vector<FieldRow> rows, QScrollBar* scrollBar)
    : QObject(scrollBar)
    , m_rows(std::move(rows))
    , m_scrollBar(scrollBar)
{
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setPageStep(static_cast<int>(m_rows.size()));
    m_scrollBar->setFocusPolicy(Qt::TabFocus);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &KVFieldScroller::ShowItems);

    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        m_rows[row].label->setTextFormat(Qt::PlainText);
        m_rows[row].edit->installEventFilter(this);
        // ShowItems triggers this as well. The scroll bar already has its new value by then, so
        // the text goes back to the item it came from.
        connect(m_rows[row].edit, &QLineEdit::textChanged, this, [this, row](const QString&) {
            if (KVFieldScrollerItem* item = ItemInRow(row))
                item->value = m_rows[row].edit->text();
        });
    }
    ShowItems();
}

void KVFieldScroller::AddField(int fieldId, const QString& label, const QString& value)
{
    m_items.push_back({fieldId, label, value});
    // With 3 rows, 5 items give a maximum of 2. Taking the larger size first keeps the unsigned
    // difference from wrapping while there are fewer items than rows.
    m_scrollBar->setMaximum(static_cast<int>(std::max(m_items.size(), m_rows.size()) - m_rows.size()));
    // A larger maximum does not change the scroll bar's value, so valueChanged would not refresh
    // the rows.
    ShowItems();
}

std::optional<QString> KVFieldScroller::GetItemValue(int fieldId) const
{
    const auto item = std::ranges::find(m_items, fieldId, &KVFieldScrollerItem::fieldId);
    return item == m_items.end() ? std::nullopt : std::optional(item->value);
}

bool KVFieldScroller::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::Wheel && QCoreApplication::sendEvent(m_scrollBar, event);
}

KVFieldScroller::KVFieldScrollerItem* KVFieldScroller::ItemInRow(std::size_t row)
{
    const std::size_t index = static_cast<std::size_t>(m_scrollBar->value()) + row;
    return index < m_items.size() ? &m_items[index] : nullptr;
}

void KVFieldScroller::ShowItems()
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const KVFieldScrollerItem* item = ItemInRow(row);
        m_rows[row].label->setText(item ? item->label : QString());
        m_rows[row].edit->setText(item ? item->value : QString());
        m_rows[row].edit->setEnabled(item != nullptr);
    }
}
