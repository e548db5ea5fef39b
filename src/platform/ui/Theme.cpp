#include "ui/Theme.h"

#include "ui/Icons.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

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

/// Qt gives each widget a palette of its own, with its parent's colours but a cache key of its own, and the style
/// keeps what it draws for a widget under that key: every widget made anew, as a view that opens, drew its buttons,
/// frames and scroll bars anew, and the pixmap cache keeps the text of every key that it has dropped until the
/// program ends. The style draws with one palette for each set of colours instead, so that widgets of the same
/// colours share those drawings.
class SharedPalettes {
public:
    QPalette For(const QPalette& palette)
    {
        const auto found = std::ranges::find_if(
            m_palettes, [&](const QPalette& shared) { return shared.isCopyOf(palette) || shared == palette; });
        QPalette shared = palette;
        if (found != m_palettes.end()) {
            shared = *found;
        } else {
            // Palettes of colours of their own are few; a program that makes many only draws them anew.
            if (m_palettes.size() == MostPalettes)
                m_palettes.clear();
            m_palettes.push_back(palette);
        }
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

private:
    static constexpr std::size_t MostPalettes = 32;
    std::vector<QPalette> m_palettes;
};

/// The desktop's style (Fusion without a desktop), without the habits that would not fit the organizer.
class OrganizerStyle : public QProxyStyle {
public:
    explicit OrganizerStyle(const QString& base)
        : QProxyStyle(base)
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

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        WithSharedPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        WithSharedPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        WithSharedPalette(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option would not outlive the call, so such an icon is read at once.
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new StyleIconEngine(*this, which, widget));
    }

private:
    /// Draws with the shared palette of the option's colours in the option for the call. The option is the caller's
    /// own, made for this drawing, and it gets its palette back.
    template <typename Draw>
    void WithSharedPalette(const QStyleOption* option, const Draw& draw) const
    {
        if (!option) {
            draw();
            return;
        }
        auto& drawn = const_cast<QStyleOption&>(*option);
        const QPalette own = drawn.palette;
        drawn.palette = m_palettes.For(own);
        draw();
        drawn.palette = own;
    }

    mutable SharedPalettes m_palettes;

    /// Fusion sets a long text almost against the frame; this leaves it a character's width of room on each side.
    int TextPadding(const QStyleOption& option, const QWidget* widget) const
    {
        return option.fontMetrics.averageCharWidth() + pixelMetric(PM_DefaultFrameWidth, &option, widget);
    }
};

/// How far `colour` stands out from `background`, from 1 (not at all) to 21 (black on white).
double Contrast(const QColor& colour, const QColor& background)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](float value) {
            return value <= 0.04045F ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double one = luminance(colour);
    const double other = luminance(background);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

using Theme::Mix;

bool IsDarkColour(const QColor& colour)
{
    return Contrast(colour, Qt::black) < Contrast(colour, Qt::white);
}

/// Text that reads: the contrast that readable text needs on its background.
constexpr double ReadableContrast = 4.5;
/// The contrast that a mark or a line needs to be seen.
constexpr double VisibleContrast = 3;

/// `colour`, or the same hue moved toward the background's opposite until it has the contrast.
QColor StandingOut(const QColor& colour, const QColor& background, double contrast)
{
    const QColor toward = IsDarkColour(background) ? QColor(Qt::white) : QColor(Qt::black);
    QColor moved = colour;
    for (int step = 1; Contrast(moved, background) < contrast && step <= 10; ++step)
        moved = Mix(colour, toward, step / 10.0);
    return moved;
}

struct Colours {
    QColor ink;
    QColor outline;
    QColor faintInk;
    QColor paper;
    QColor shadedPaper;
    QColor rule;
    QColor border;
    QColor face;
    QColor desk;
    QColor highlight;
    QColor paleBlue;
    QColor paleAmber;
    QColor heading;
    bool dark = false;
};

Colours LightColours()
{
    return {Theme::Light::Ink,
            Theme::Light::Outline,
            Theme::Light::FaintInk,
            Theme::Light::Paper,
            Theme::Light::ShadedPaper,
            Theme::Light::Rule,
            Theme::Light::Border,
            Theme::Light::Face,
            Theme::Light::Desk,
            Theme::Light::Highlight,
            Theme::Light::PaleBlue,
            Theme::Light::PaleAmber,
            Theme::Cover,
            false};
}

/// The colours of any other palette, found from its roles: the desktop's, or the organizer's dark one.
Colours ColoursOf(const QPalette& palette)
{
    const QColor ink = palette.color(QPalette::Active, QPalette::Text);
    const QColor paper = palette.color(QPalette::Active, QPalette::Base);
    const QColor face = palette.color(QPalette::Active, QPalette::Window);
    const bool dark = IsDarkColour(paper);
    Colours colours;
    colours.ink = ink;
    colours.outline = Mix(ink, paper, 0.12);
    colours.faintInk = Mix(ink, paper, 0.45);
    colours.paper = paper;
    colours.shadedPaper = Mix(paper, ink, 0.06);
    colours.rule = Mix(paper, ink, dark ? 0.16 : 0.12);
    colours.border = Mix(face, palette.color(QPalette::Active, QPalette::WindowText), dark ? 0.22 : 0.3);
    colours.face = face;
    colours.desk = dark ? Mix(face, Qt::black, 0.4) : palette.color(QPalette::Active, QPalette::Dark);
    colours.highlight = palette.color(QPalette::Active, QPalette::Highlight);
    colours.paleBlue = Mix(paper, colours.highlight, dark ? 0.4 : 0.25);
    colours.paleAmber = dark ? Mix(paper, Theme::Amber, 0.22) : Theme::Light::PaleAmber;
    colours.heading = Theme::Legible(Theme::Cover, paper);
    colours.dark = dark;
    return colours;
}

bool IsLightPalette(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Window) == Theme::Light::Face &&
           palette.color(QPalette::Active, QPalette::Text) == Theme::Light::Ink &&
           palette.color(QPalette::Active, QPalette::Base) == QColor(Qt::white) &&
           palette.color(QPalette::Active, QPalette::Highlight) == Theme::Light::Highlight;
}

/// The colours of the application's palette, found again whenever it changes.
const Colours& Current()
{
    static Colours colours;
    static qint64 palette = 0;
    static bool found = false;
    const QPalette now = QGuiApplication::palette();
    if (!found || now.cacheKey() != palette) {
        colours = IsLightPalette(now) ? LightColours() : ColoursOf(now);
        palette = now.cacheKey();
        found = true;
    }
    return colours;
}

/// Whether the program runs on a desktop that may give it a palette and a style: a screen of its own under a
/// window manager alone gives neither.
bool OnDesktop()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal" || platform == "vnc")
        return false;
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return platform.startsWith("wayland");
}

/// The desktop's colours as the program last saw them: those that the style gives, and those that the application
/// wears.
struct DesktopColours {
    QPalette style;
    QPalette application;
};

DesktopColours& LastSeen()
{
    static DesktopColours seen;
    return seen;
}

void LookAtDesktop()
{
    LastSeen() = {QApplication::style()->standardPalette(), QGuiApplication::palette()};
}

/// Whether the roles that the windows are drawn from have the same colours.
bool SameColours(const QPalette& one, const QPalette& other)
{
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
                            QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText}) {
        if (one.color(QPalette::Active, role) != other.color(QPalette::Active, role))
            return false;
    }
    return true;
}

} // namespace

QColor Theme::Ink()
{
    return Current().ink;
}
QColor Theme::Outline()
{
    return Current().outline;
}
QColor Theme::FaintInk()
{
    return Current().faintInk;
}
QColor Theme::Paper()
{
    return Current().paper;
}
QColor Theme::ShadedPaper()
{
    return Current().shadedPaper;
}
QColor Theme::Rule()
{
    return Current().rule;
}
QColor Theme::Border()
{
    return Current().border;
}
QColor Theme::Face()
{
    return Current().face;
}
QColor Theme::Desk()
{
    return Current().desk;
}
QColor Theme::Highlight()
{
    return Current().highlight;
}
QColor Theme::HighlightText()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
}
QColor Theme::PaleBlue()
{
    return Current().paleBlue;
}
QColor Theme::PaleAmber()
{
    return Current().paleAmber;
}
QColor Theme::Heading()
{
    return Current().heading;
}
bool Theme::IsDark()
{
    return Current().dark;
}

bool Theme::IsDark(QColor background)
{
    return IsDarkColour(background);
}

QColor Theme::Mix(QColor colour, QColor other, double share)
{
    const auto channel = [share](float one, float two) { return one + (two - one) * share; };
    return QColor::fromRgbF(channel(colour.redF(), other.redF()), channel(colour.greenF(), other.greenF()),
                            channel(colour.blueF(), other.blueF()));
}

QColor Theme::Legible(QColor colour, QColor background)
{
    return StandingOut(colour, background, ReadableContrast);
}

QColor Theme::Visible(QColor colour, QColor background)
{
    return StandingOut(colour, background, VisibleContrast);
}

QColor Theme::InkOn(QColor background, QColor ink)
{
    if (Contrast(ink, background) >= ReadableContrast)
        return ink;
    return IsDarkColour(background) ? Mix(Light::Paper, Qt::white, 0.5) : Light::Ink;
}

QPalette Theme::LightPalette()
{
    QPalette palette(Light::Face, Light::Face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, Light::Ink);
        palette.setColor(QPalette::Disabled, role, Light::FaintInk.lighter(125));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Light::Face);
    palette.setColor(QPalette::AlternateBase, Light::ShadedPaper);
    palette.setColor(QPalette::Highlight, Light::Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Light::Highlight);
    palette.setColor(QPalette::PlaceholderText, Light::FaintInk);
    palette.setColor(QPalette::ToolTipBase, Light::PaleAmber);
    return palette;
}

QPalette Theme::DarkPalette()
{
    constexpr QColor Face{0x30, 0x33, 0x38};
    constexpr QColor Base{0x24, 0x27, 0x2b};
    constexpr QColor Ink{0xe8, 0xe6, 0xe1};
    constexpr QColor Faint{0x7d, 0x82, 0x88};
    QPalette palette(QColor(0x3a, 0x3d, 0x43), Face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, Ink);
        palette.setColor(QPalette::Disabled, role, Faint);
    }
    palette.setColor(QPalette::Base, Base);
    palette.setColor(QPalette::Disabled, QPalette::Base, Face);
    palette.setColor(QPalette::AlternateBase, Mix(Base, Ink, 0.06));
    palette.setColor(QPalette::Highlight, Light::Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x7f, 0xb0, 0xea));
    palette.setColor(QPalette::PlaceholderText, Faint);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3f, 0x3b, 0x2e));
    palette.setColor(QPalette::BrightText, Qt::white);
    return palette;
}

void Theme::Apply(Look look)
{
    if (look == Look::Desktop && !OnDesktop())
        look = Look::Light;
    if (look == Look::Desktop) {
        // Qt has taken the desktop's palette and chosen its style; a palette left unset follows the desktop's as
        // it changes, and every window hears of it and paints again.
        QApplication::setStyle(new OrganizerStyle(QApplication::style()->name()));
        LookAtDesktop();
    } else {
        const QPalette palette = look == Look::Dark ? DarkPalette() : LightPalette();
        QApplication::setStyle(new OrganizerStyle("Fusion"));
        QApplication::setPalette(palette);
        QToolTip::setPalette(palette);
    }
    QApplication::setWindowIcon(Icon("kelvane"));
    InstallMessageBoxes();
}

void Theme::DesktopThemeChanged()
{
    const QPalette style = QApplication::style()->standardPalette();
    const QPalette application = QGuiApplication::palette();
    const DesktopColours before = LastSeen();
    const bool ownPalette = IsLightPalette(application) || SameColours(application, DarkPalette());
    if (!ownPalette && !SameColours(style, before.style) && SameColours(application, before.application))
        QApplication::setPalette(style);
    LookAtDesktop();
}
