#include "ui/Theme.h"

#include "ui/Icons.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

/// One of the style's own icons, read only when it is first drawn. Reading the first of them loads Qt's image
/// plug-ins, and most are never shown: the menu bar's button for menus that do not fit, a window menu's.
class StyleIconEngine : public QIconEngine {
public:
    StyleIconEngine(const QProxyStyle& style, QStyle::StandardPixmap which, const QWidget* widget)
        : m_style(const_cast<QProxyStyle*>(&style))
        , m_which(which)
        , m_widget(const_cast<QWidget*>(widget))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().availableSizes(mode, state);
    }

    bool isNull() override { return Loaded().isNull(); }

    QIconEngine* clone() const override { return new StyleIconEngine(*this); }

private:
    const QIcon& Loaded()
    {
        if (!m_loaded && m_style)
            m_icon = m_style->baseStyle()->standardIcon(m_which, nullptr, m_widget);
        m_loaded = true;
        return m_icon;
    }

    QPointer<QProxyStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    QIcon m_icon;
    bool m_loaded = false;
};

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

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option would not outlive the call, so such an icon is read at once.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new StyleIconEngine(*this, which, widget));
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
