/*
 * Finds the access keys that clash in a window: it gathers the texts of the visible controls,
 * groups them by the key that Qt reads from each, and keeps the groups with more than one text.
 */
#include "support/AccessKeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>

namespace {

/// The texts of the window's visible controls that can carry an access key.
QStringList KeyedTexts(const QWidget& window)
{
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Visibility is judged relative to the window, so this also works before the window itself
        // is shown.
        if (button->isVisibleTo(&window))
            texts << button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() && label->isVisibleTo(&window))
            texts << label->text();
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&window))
            texts << box->title();
    }
    return texts;
}

} // namespace

QMap<QString, QStringList> SharedAccessKeys(const QWidget& window)
{
    QMap<QString, QStringList> textsByKey;
    for (const QString& text : KeyedTexts(window)) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            textsByKey[key.toString()] << text;
    }
    QMap<QString, QStringList> shared;
    for (auto [key, texts] : textsByKey.asKeyValueRange()) {
        if (texts.size() > 1) {
            // Sorted, so that the result does not depend on the order in which the controls were
            // found.
            texts.sort();
            shared.insert(key, texts);
        }
    }
    return shared;
}
