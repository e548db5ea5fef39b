// Shorthands for building dialogs: named controls, and layouts that read like the window they make.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <variant>

class QBoxLayout;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QObject;
class QPushButton;
class QWidget;

/// A new control with an object name: `Named<QCheckBox>("alarm", "&Alarm")`. The layout that takes it owns it.
template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A push button that calls `action` and never takes Enter away from the default button.
QPushButton* CreateButton(const QString& name, const QString& text, QObject* context, std::function<void()> action);

/// A label that shows its text as it is, whatever the text holds.
QLabel* CreateLabel(const QString& text, QWidget* buddy = nullptr);
/// The same for a sentence or more, wrapped to the dialog's width.
QLabel* CreateWrappedLabel(const QString& text);
QLabel* CreateIconLabel(const QString& iconName, int size);

/// Empty space that takes up what the other items leave.
inline constexpr std::monostate Stretch;

using LayoutItem = std::variant<std::monostate, QWidget*, QLayout*>;

QBoxLayout* Row(const QList<LayoutItem>& items);
QBoxLayout* Column(const QList<LayoutItem>& items);
QGroupBox* Group(const QString& title, QLayout* content);

struct FormRow {
    QString label;
    /// The label's buddy is this control, or the first control of this layout.
    LayoutItem field;
};
QFormLayout* Form(const QList<FormRow>& rows);

/// Makes Tab visit the controls of `layout` in the order in which they are laid out.
void SetTabOrderByLayout(QLayout* layout);
/// Gives the focus to the first control of `layout` that can take it.
void FocusFirstControl(QLayout* layout);

/// How wide a window must be for a window manager to show its whole caption, which it would otherwise cut short:
/// "Kelv...izer".
int CaptionWidth(const QWidget& window);
