/*
 * Handles the keys of an edit that completes its text. keyPressEvent offers a key to TakeKey first
 * and passes it on to OXEdit when it is not taken. Complete and ShowEntry write through Replace,
 * whose textChanged resets m_typedPrefix, so they must set the prefix after that call.
 */
#include "controls/edits/KVQuickFillEditBox.h"

#include <QKeyEvent>

KVQuickFillEditBox::KVQuickFillEditBox(int textLimit, OXEditCaps caps, QWidget* parent)
    : OXEdit(textLimit, caps, parent)
{
    // Deleting, pasting and setText all end the completion, so that no earlier prefix can come back.
    connect(this, &QLineEdit::textChanged, this, [this] { m_typedPrefix.reset(); });
}

void KVQuickFillEditBox::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly() || !TakeKey(*event))
        OXEdit::keyPressEvent(event);
}

bool KVQuickFillEditBox::TakeKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        ShowEntry(PreviousEntry());
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        ShowEntry(NextEntry());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Dropping the selection at the end of the text makes Left step back from there and not
        // from the typed part.
        if (m_typedPrefix)
            end(false);
        [[fallthrough]];
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_typedPrefix.reset();
        return false;
    }

    const QString typed = TypedText(event);
    // A completion begins in an empty field or goes on from a known prefix.
    if (typed.isEmpty() || (!m_typedPrefix && !text().isEmpty()))
        return false;
    Complete(m_typedPrefix.value_or(QString()) + typed);
    return true;
}

void KVQuickFillEditBox::Complete(const QString& prefix)
{
    // A key beyond the limit is swallowed, and the text stays as it is.
    if (prefix.size() > TextLimit())
        return;
    const std::optional<QString> completion = FindCompletion(prefix);
    Replace(completion.value_or(prefix));
    if (completion) {
        // After "Sm" finds "Smith", "ith" is selected, and a typed "i" looks up "Smi".
        setSelection(static_cast<int>(prefix.size()), static_cast<int>(text().size() - prefix.size()));
        m_typedPrefix = prefix;
    }
}

void KVQuickFillEditBox::ShowEntry(const std::optional<QString>& entry)
{
    if (entry) {
        Replace(*entry);
        selectAll();
    } else {
        home(false);
    }
    // Empty is not the same as unset: the next character typed over a shown entry starts a new
    // completion.
    m_typedPrefix = QString();
}

void KVQuickFillEditBox::Replace(const QString& newText)
{
    // Unlike setText, this counts as the user's edit and can be undone.
    selectAll();
    insert(newText);
}
