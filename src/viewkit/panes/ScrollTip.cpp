/*
 * Sets up a plain-text label that takes the size of each new text before it is shown, and stays
 * hidden while there is none.
 */
#include "viewkit/panes/ScrollTip.h"

namespace {

constexpr int TipMargin = 4;

} // namespace

ScrollTip::ScrollTip(QWidget* parent)
    : QLabel(parent)
{
    setObjectName("scrollTip");
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(TipMargin);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    hide();
}

void ScrollTip::ShowText(const QString& text)
{
    setText(text);
    adjustSize();
    setVisible(!text.isEmpty());
}
