// Controls that start out with a setting's value.
#pragma once

#include "ui/Controls.h"

#include <QStringList>

class OXEdit;
class QCheckBox;
class QComboBox;
class QRadioButton;

QCheckBox* CreateCheckBox(const QString& name, const QString& text, bool checked);
QRadioButton* CreateRadioButton(const QString& name, const QString& text, bool checked);
OXEdit* CreateEdit(const QString& name, int textLimit, const QString& text);
QComboBox* CreateComboBox(const QString& name, const QStringList& items, int current);

using NamedValues = QList<std::pair<QString, int>>;

/// Each text stands for a value, which `currentData` gives.
QComboBox* CreateValueComboBox(const QString& name, const NamedValues& choices);

/// The first half of the rows on the left, the second on the right.
QLayout* TwoColumnForm(const QList<FormRow>& rows);
