// Reading and clicking the lists whose lines are ticked, and choosing from a button's menu.
#pragma once

#include <QStringList>

class QWidget;

QStringList LinesOf(const QWidget& parent, const QString& list);
QStringList TickedLinesOf(const QWidget& parent, const QString& list);
void ClickLine(QWidget& parent, const QString& list, const QString& text);

/// The items of a push button's menu, without their mnemonics.
QStringList MenuItemsOf(const QWidget& parent, const QString& button);
void ChooseFromMenu(QWidget& parent, const QString& button, const QString& item);
