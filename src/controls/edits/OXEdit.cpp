/*
 * Implements the common behaviour of the edits: the typing limit, delayed capitalisation, the
 * context menu and reading the text as a value. Typing passes through DropOverflow at once, while
 * capitals wait until Enter is pressed or the focus leaves. Both correct the text through
 * QLineEdit's own editing calls, so a correction raises the same signals as typing.
 */
#include "controls/edits/OXEdit.h"

#include "controls/parser/ValueParser.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr int FramePadding = 16;

} // namespace

OXEdit::OXEdit(int textLimit, OXEditCaps caps, QWidget* parent)
    : QLineEdit(parent)
    , m_caps(caps)
    , m_textLimit(textLimit)
{
    // QLineEdit emits textEdited before textChanged, so DropOverflow still sees the length from
    // before the edit.
    connect(this, &QLineEdit::textEdited, this, &OXEdit::DropOverflow);
    connect(this, &QLineEdit::textChanged, this, [this] { m_lengthBeforeEdit = text().size(); });
}

OXEdit::OXEdit(EditValueKind kind, int textLimit, QWidget* parent)
    : OXEdit(textLimit, OXEditCaps::None, parent)
{
    m_kind = kind;
}

ParsedValue OXEdit::ParseText(const ParseOptions& options, OnInvalid onInvalid) const
{
    const ParsedValue value = ParseDateTimeText(m_kind, text(), options, CurrentParseContext());
    if (!value && onInvalid == OnInvalid::Beep)
        ErrorBeep();
    return value;
}

std::optional<IntervalValue> OXEdit::ParseValueOrClear(OnInvalid onInvalid) const
{
    const ParsedValue value = ParseText({.allowEmpty = true}, onInvalid);
    return value ? std::optional(value.interval) : std::nullopt;
}

void OXEdit::SetSampleText(const QString& sample)
{
    m_sampleText = sample;
    updateGeometry();
}

QSize OXEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    if (!m_sampleText.isEmpty()) {
        // Each action, such as a picker button, is given a square as high as the edit.
        const int buttons = static_cast<int>(actions().size()) * size.height();
        size.setWidth(fontMetrics().horizontalAdvance(m_sampleText) + FramePadding + buttons);
    }
    return size;
}

void OXEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The edit needs the focus before the menu opens, so that the menu then takes it with
    // PopupFocusReason, which focusOutEvent disregards.
    setFocus(Qt::PopupFocusReason);
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this method and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);

    // Text hidden by the echo mode, as in a password field, must not reach the clipboard.
    const bool canCopy = hasSelectedText() && echoMode() == Normal;
    const bool canPaste = !QApplication::clipboard()->text().isEmpty();
    menu->addAction("Cu&t\tCtrl+X", this, &QLineEdit::cut)->setEnabled(canCopy && !isReadOnly());
    menu->addAction("&Copy\tCtrl+C", this, &QLineEdit::copy)->setEnabled(canCopy);
    menu->addAction("&Paste\tCtrl+V", this, &QLineEdit::paste)->setEnabled(canPaste && !isReadOnly());
    ExtendContextMenu(*menu);
    menu->popup(event->globalPos());
}

void OXEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    ApplyCapitalization();
    emit FocusLost();
}

void OXEdit::keyPressEvent(QKeyEvent* event)
{
    // Alt with a letter that no caption claims is a miss, not a character to type.
    if (event->modifiers().testFlag(Qt::AltModifier) && !event->modifiers().testFlag(Qt::ControlModifier) &&
        !event->text().isEmpty() && event->text().front().isPrint()) {
        // An ignored event goes on to the parent widget. Alt together with Ctrl is let through,
        // since Windows reports AltGr that way and it types characters.
        event->ignore();
        return;
    }
    // Enter presses OK without moving the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ApplyCapitalization();
    QLineEdit::keyPressEvent(event);
}

void OXEdit::DropOverflow()
{
    // A text that the program set beyond the limit may shrink, but not grow.
    const qsizetype room = std::max<qsizetype>(m_textLimit, m_lengthBeforeEdit);
    // The characters just before the cursor are the new ones, and they go rather than the end of
    // the text. With a limit of 5, an X typed into "abcde" after "ab" gives "abXcde": the overflow
    // is 1, the cursor is at 3, and the X at 2 is removed.
    const int overflow = std::min(static_cast<int>(text().size() - room), cursorPosition());
    if (overflow <= 0)
        return;
    const int start = cursorPosition() - overflow;
    // A surrogate pair must go as a whole. With a limit of 5, pasting an emoji of two units after
    // "abcd" gives an overflow of 1 that starts on its second half, so both halves are removed.
    const int halfOfPair = text().at(start).isLowSurrogate() ? 1 : 0;
    setSelection(start - halfOfPair, overflow + halfOfPair);
    // This emits textEdited again, but the nested call finds no overflow and returns.
    del();
}

void OXEdit::ApplyCapitalization()
{
    const QString capitalized = Capitalize(text(), m_caps);
    // An unchanged text must not be written back, or leaving the field would mark it as modified.
    if (isReadOnly() || capitalized == text())
        return;
    selectAll();
    insert(capitalized);
}

QString TypedText(const QKeyEvent& event)
{
    // Keys such as Backspace and Tab may carry a text too, but a control character is not
    // printable.
    const bool isShortcut = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    return isShortcut || event.text().isEmpty() || !event.text().front().isPrint() ? QString() : event.text();
}
