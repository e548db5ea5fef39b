#include "ui/Theme.h"

#include "ui/Icons.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

/// Fusion, without the habits that it would borrow from the desktop.
class OrganizerStyle : public QProxyStyle {
public:
    OrganizerStyle()
        : QProxyStyle("Fusion")
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_ComboBox_Popup:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (type == CT_PushButton && button && !button->text.isEmpty())
            size.setWidth(std::max(size.width(), contents.width() + 2 * TextPadding(*option, widget)));
        return size;
    }

private:
    /// Fusion sets a long text almost against the frame; this leaves it a character's width of room on each side.
    int TextPadding(const QStyleOption& option, const QWidget* widget) const
    {
        return option.fontMetrics.averageCharWidth() + pixelMetric(PM_DefaultFrameWidth, &option, widget);
    }
};

QPalette LightPalette()
{
    QPalette palette(Theme::Face, Theme::Face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, Theme::Ink);
        palette.setColor(QPalette::Disabled, role, Theme::FaintInk.lighter(125));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Theme::Face);
    palette.setColor(QPalette::AlternateBase, Theme::ShadedPaper);
    palette.setColor(QPalette::Highlight, Theme::Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Theme::Highlight);
    palette.setColor(QPalette::PlaceholderText, Theme::FaintInk);
    palette.setColor(QPalette::ToolTipBase, Theme::PaleAmber);
    return palette;
}

} // namespace

void Theme::Apply()
{
    QApplication::setStyle(new OrganizerStyle);
    QApplication::setPalette(LightPalette());
    QToolTip::setPalette(LightPalette());
    QApplication::setWindowIcon(Icon("kelvane"));
    InstallMessageBoxes();
}
