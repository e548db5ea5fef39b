/*
 * Widgets are created and put into layouts by functions that return what they made, so that calls
 * can be nested like the window itself. Row and Column share Fill, which tells widgets, layouts
 * and stretches apart. TabStopsOf walks a layout in its order, and Form, SetTabOrderByLayout and
 * FocusFirstControl rely on it, so they need layouts that are already filled.
 */
#include "ui/Controls.h"

#include "ui/Icons.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

/// What a title bar needs beside its caption: the window's icon and its three buttons.
constexpr int TitleBarControlsWidth = 120;

QBoxLayout* Fill(QBoxLayout* layout, const QList<LayoutItem>& items)
{
    for (const LayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item))
            layout->addWidget(*widget);
        else if (const auto* inner = std::get_if<QLayout*>(&item))
            layout->addLayout(*inner);
        else
            layout->addStretch();
    }
    return layout;
}

QList<QWidget*> TabStopsOf(QLayout* layout)
{
    QList<QWidget*> stops;
    // A stretch has no layout, and a simple widget may have none either; the null test ends the
    // recursion for both.
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        QWidget* widget = item->widget();
        if (!widget) {
            stops << TabStopsOf(item->layout());
            continue;
        }
        if (widget->focusPolicy() & Qt::TabFocus)
            stops << widget;
        // Focus given to a widget with a proxy passes to the proxy, so the widget's inside is not
        // listed as further stops.
        if (!widget->focusProxy())
            stops << TabStopsOf(widget->layout());
    }
    return stops;
}

/// Draws its icon again when the palette changes, as the icon's ink follows it.
class IconLabel : public QLabel {
public:
    IconLabel(const QString& iconName, int size)
        : m_icon(Icon(iconName))
        , m_size(size)
    {
        ShowIcon();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            ShowIcon();
    }

private:
    void ShowIcon() { setPixmap(m_icon.pixmap(m_size)); }

    // The icon is kept because a pixmap, once made, does not change with the palette.
    QIcon m_icon;
    int m_size;
};

} // namespace

QPushButton* CreateButton(const QString& name, const QString& text, QObject* context, std::function<void()> action)
{
    auto* button = Named<QPushButton>(name, text);
    button->setAutoDefault(false);
    // The connection ends with the context, so an action that uses it is not called after it is
    // gone.
    QObject::connect(button, &QPushButton::clicked, context, std::move(action));
    return button;
}

QLabel* CreateLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
}

QLabel* CreateWrappedLabel(const QString& text)
{
    QLabel* label = CreateLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* CreateIconLabel(const QString& iconName, int size)
{
    auto* label = new IconLabel(iconName, size);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QBoxLayout* Row(const QList<LayoutItem>& items)
{
    return Fill(new QHBoxLayout, items);
}

QBoxLayout* Column(const QList<LayoutItem>& items)
{
    return Fill(new QVBoxLayout, items);
}

QGroupBox* Group(const QString& title, QLayout* content)
{
    auto* group = new QGroupBox(title);
    group->setLayout(content);
    return group;
}

QFormLayout* Form(const QList<FormRow>& rows)
{
    auto* form = new QFormLayout;
    for (const auto& [label, field] : rows) {
        // value(0) gives null for a layout without tab stops, and its label then has no buddy. A
        // stretch as the field makes no row.
        if (const auto* widget = std::get_if<QWidget*>(&field))
            form->addRow(CreateLabel(label, *widget), *widget);
        else if (const auto* layout = std::get_if<QLayout*>(&field))
            form->addRow(CreateLabel(label, TabStopsOf(*layout).value(0)), *layout);
    }
    return form;
}

void SetTabOrderByLayout(QLayout* layout)
{
    const QList<QWidget*> stops = TabStopsOf(layout);
    // The pairs form a chain: for a, b and c, b follows a and then c follows b. Qt wants both of a
    // pair in the same window, so the layout must already be installed there.
    for (qsizetype index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);
}

void FocusFirstControl(QLayout* layout)
{
    for (QWidget* stop : TabStopsOf(layout)) {
        // isVisibleTo also answers before the window is shown, when isVisible would still be
        // false.
        if (stop->isEnabled() && stop->isVisibleTo(stop->window())) {
            stop->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int CaptionWidth(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + TitleBarControlsWidth;
}
