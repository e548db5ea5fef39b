/*
 * Finds a list or a button below a parent widget, reads its lines or menu items, and picks one by
 * its text. The clicking functions report a missing text with ASSERT, which leaves only the
 * function itself, so the calling test runs on after the failure.
 */
#include "support/ListClicks.h"

#include "support/Widgets.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

QStringList LinesOf(const QWidget& parent, const QString& list)
{
    const auto& box = Find<QListWidget>(parent, list);
    QStringList lines;
    for (int row = 0; row < box.count(); ++row)
        lines.append(box.item(row)->text());
    return lines;
}

QStringList TickedLinesOf(const QWidget& parent, const QString& list)
{
    const auto& box = Find<QListWidget>(parent, list);
    QStringList lines;
    for (int row = 0; row < box.count(); ++row) {
        if (box.item(row)->checkState() == Qt::Checked)
            lines.append(box.item(row)->text());
    }
    return lines;
}

void ClickLine(QWidget& parent, const QString& list, const QString& text)
{
    auto& box = Find<QListWidget>(parent, list);
    const QList<QListWidgetItem*> found = box.findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "No such line: " << text.toStdString();
    box.setFocus(Qt::MouseFocusReason);
    // Scrolling comes first, because visualItemRect answers in viewport coordinates and a line
    // scrolled out of sight would be clicked outside the viewport. Of several equal lines, the
    // first is taken.
    box.scrollToItem(found.first());
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualItemRect(found.first()).center());
}

QStringList MenuItemsOf(const QWidget& parent, const QString& button)
{
    QStringList items;
    for (const QAction* action : Find<QPushButton>(parent, button).menu()->actions())
        items.append(action->text().remove('&'));
    return items;
}

void ChooseFromMenu(QWidget& parent, const QString& button, const QString& item)
{
    // The index fits actions() only because MenuItemsOf adds one text for every action, separators
    // included. With "&Open", a separator and "&Close", the texts are "Open", "" and "Close", and
    // "Close" gives 2 in both lists.
    const qsizetype index = MenuItemsOf(parent, button).indexOf(item);
    ASSERT_GE(index, 0) << "No such menu item: " << item.toStdString();
    Find<QPushButton>(parent, button).menu()->actions()[index]->trigger();
}
