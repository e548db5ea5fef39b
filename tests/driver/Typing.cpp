#include "Typing.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

void TypeText(QWidget* widget, const QString& text)
{
    const QPointer target(widget);
    for (const QChar character : text) {
        // A person's keys come one at a time: the program gets back to its event loop between them.
        QCoreApplication::processEvents();
        if (!target)
            return;
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, character.toLatin1());
            continue;
        }
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, target, key, QString(character), Qt::NoModifier);
        if (target)
            QTest::sendKeyEvent(QTest::Release, target, key, QString(character), Qt::NoModifier);
    }
}
