// Edits that show a length in thousandths of an inch as inches with three decimals, and whole numbers.
#pragma once

#include <QLineEdit>

/// Corrects itself when it loses the focus: a text that is no number shows and counts as `fallback`.
class LengthEdit : public QLineEdit {
public:
    explicit LengthEdit(int fallback = 0, double factor = 1.0);

    void SetLength(int thousandths);
    /// Corrects the text in place.
    int Length();
    /// Shown values are inches times this.
    void SetFactor(double factor);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_fallback;
    double m_factor;
};

class CountEdit : public QLineEdit {
public:
    explicit CountEdit(int fallback = 1);

    void SetCount(int count);
    /// A text that is no number above 0 shows and counts as the fallback.
    int Count();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_fallback;
};
