/*
 * Two line edits whose value lives in their text: reading it parses the text, puts the fallback in
 * place of a bad one and writes the result back. Losing the focus does the same reading.
 */
#include "print/dialogs/LengthEdits.h"

#include "report/Lengths.h"

#include <QLocale>

namespace {

constexpr int Decimals = 3;
constexpr int EditCharacters = 7;

void FitWidth(QLineEdit& edit)
{
    edit.setMaximumWidth(edit.fontMetrics().horizontalAdvance(QString(EditCharacters, u'0')) + 16);
}

} // namespace

LengthEdit::LengthEdit(int fallback, double factor)
    : m_fallback(fallback)
    , m_factor(factor)
{
    FitWidth(*this);
}

void LengthEdit::SetLength(int thousandths)
{
    // At factor 1 a length of 1500 shows as "1.500", at 2.54 as "3.810". The C locale keeps the
    // point whatever the user's language.
    setText(QLocale::c().toString(thousandths * m_factor / UnitsPerInch, 'f', Decimals));
}

int LengthEdit::Length()
{
    bool ok = false;
    const double shown = QLocale::c().toDouble(text().trimmed(), &ok);
    const int length = ok && shown >= 0 ? qRound(shown * UnitsPerInch / m_factor) : m_fallback;
    SetLength(length);
    return length;
}

void LengthEdit::SetFactor(double factor)
{
    // The text must be read with the old factor before the new one is stored; otherwise the same
    // digits would turn into another length.
    const int length = Length();
    m_factor = factor;
    SetLength(length);
}

void LengthEdit::focusOutEvent(QFocusEvent* event)
{
    Length();
    QLineEdit::focusOutEvent(event);
}

CountEdit::CountEdit(int fallback)
    : m_fallback(fallback)
{
    FitWidth(*this);
}

void CountEdit::SetCount(int count)
{
    setText(QString::number(count));
}

int CountEdit::Count()
{
    bool ok = false;
    const int value = text().trimmed().toInt(&ok);
    const int count = ok && value > 0 ? value : m_fallback;
    SetCount(count);
    return count;
}

void CountEdit::focusOutEvent(QFocusEvent* event)
{
    Count();
    QLineEdit::focusOutEvent(event);
}
