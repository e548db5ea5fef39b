/*
 * Drives widgets as a user would and reads back what they show. Actions on a named control look it
 * up through FindUsable, which records a test failure when it is disabled or hidden but still
 * returns it, so the step goes on. Reading a text uses the plain lookup, so it also works on
 * hidden and disabled controls.
 */
#include "support/Widgets.h"

#include "ui/HelpViewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

QWidget& FindUsable(QWidget& parent, const QString& name)
{
    QWidget& control = Find(parent, name);
    EXPECT_TRUE(control.isEnabled()) << name.toStdString() << " is disabled";
    EXPECT_TRUE(control.isVisibleTo(control.window())) << name.toStdString() << " is hidden";
    return control;
}

} // namespace

void Activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(window.window());
}

void Click(QWidget& parent, const QString& name)
{
    auto& button = dynamic_cast<QAbstractButton&>(FindUsable(parent, name));
    // click() alone leaves the focus where it was. Moving it first, as a real press does, lets the
    // field being left see its focus-out before the button acts.
    if (button.focusPolicy() & Qt::ClickFocus)
        button.setFocus(Qt::MouseFocusReason);
    button.click();
}

void Type(QWidget& parent, const QString& name, const QString& text)
{
    QWidget& control = FindUsable(parent, name);
    control.setFocus(Qt::TabFocusReason);
    // Old text is selected and deleted first, so an empty `text` leaves the field empty.
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Backspace);
    for (const QChar character : text) {
        // Qt's codes for Latin letters are those of the capitals, so 'a' goes out as Key_A, while
        // the text sent with it stays "a".
        const auto key = character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &control, key, QString(character), Qt::NoModifier);
    }
}

void Choose(QWidget& parent, const QString& name, const QString& itemText)
{
    QWidget& control = FindUsable(parent, name);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        const int index = combo->findText(itemText);
        ASSERT_GE(index, 0) << "No item " << itemText.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so slots
        // connected to it would not run without this line.
        emit combo->activated(index);
        return;
    }
    auto& list = dynamic_cast<QListWidget&>(control);
    const QList<QListWidgetItem*> items = list.findItems(itemText, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << "No item " << itemText.toStdString();
    list.setCurrentItem(items.first());
}

void MoveHeldMouse(QWidget& widget, QPoint to)
{
    // In a move event no button is the cause, hence NoButton; the held one belongs in the set of
    // buttons.
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &move);
}

void DragMouse(QWidget& widget, QPoint from, QPoint to)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    MoveHeldMouse(widget, to);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
    // As after a user's drop, control returns to the event loop, where the views hear of what the drop changed.
    QCoreApplication::processEvents();
}

QString TextOf(const QWidget& parent, const QString& name)
{
    const QWidget& control = Find(parent, name);
    return control.property(qobject_cast<const QComboBox*>(&control) ? "currentText" : "text").toString();
}

void SavePicture(QWidget& window, const QString& name)
{
    const QString directory = qEnvironmentVariable("KELVANE_PICTURES");
    if (!directory.isEmpty() && QDir().mkpath(directory)) {
        // Layouts and scroll bars settle in the event loop.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().save(directory + '/' + name + ".png"));
    }
}

QString CloseHelpAndTakeHeading()
{
    QString text;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(window); viewer && viewer->isVisible())
            text = viewer->findChild<QTextBrowser*>()->toPlainText();
    }
    // The text has to be read before this call, which closes the viewer.
    CloseHelp();
    return text.section('\n', 0, 0);
}
