#include "ui/Theme.h"
#include "ui/Icons.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <gtest/gtest.h>

namespace {

// The style reads its own icons only when they are first drawn; drawn, they must be the very icons of its base.
TEST(Theme, TheStylesOwnIconsLookAsTheBaseStyleDrawsThem)
{
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(style);
    constexpr int Size = 16;
    for (const QStyle::StandardPixmap which : {QStyle::SP_MessageBoxWarning, QStyle::SP_TitleBarCloseButton,
                                               QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_DirIcon}) {
        const QIcon icon = style->standardIcon(which);
        const QIcon own = style->baseStyle()->standardIcon(which);
        ASSERT_FALSE(own.isNull()) << which;
        EXPECT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(icon.availableSizes(), own.availableSizes()) << which;
        EXPECT_EQ(icon.pixmap(Size).toImage(), own.pixmap(Size).toImage()) << which;
        EXPECT_EQ(icon.pixmap(Size, QIcon::Disabled).toImage(), own.pixmap(Size, QIcon::Disabled).toImage()) << which;
    }
}

/// Puts the application in a palette for the test's length, and back in the light one after it.
class InPalette {
public:
    explicit InPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~InPalette() { QApplication::setPalette(Theme::LightPalette()); }
};

constexpr QColor DarkPaper{0x24, 0x27, 0x2b};

// A mark keeps its own colour where it reads, and is lightened on dark paper only as far as it must be.
TEST(Theme, AMarkKeepsItsColourWhereItReadsAndIsLightenedWhereItDoesNot)
{
    for (const QColor& mark : {Theme::Red, Theme::Cover, Theme::Green.darker()}) {
        EXPECT_EQ(Theme::Legible(mark, Theme::Light::Paper), mark) << mark.name().toStdString();
        const QColor onDark = Theme::Legible(mark, DarkPaper);
        EXPECT_GT(onDark.lightness(), mark.lightness()) << mark.name().toStdString();
        EXPECT_LT(onDark.lightness(), QColor(Qt::white).lightness()) << mark.name().toStdString();
        EXPECT_EQ(Theme::Legible(onDark, DarkPaper), onDark) << "it reads now";
    }
    EXPECT_GT(Theme::Legible(Qt::black, Qt::black).lightness(), 100) << "even black on black";
    EXPECT_EQ(Theme::Visible(Theme::Cover, Theme::Light::Paper), Theme::Cover);
    EXPECT_NE(Theme::Visible(Theme::Cover, DarkPaper), Theme::Cover);
}

// Text on a fixed light colour, such as a view's own, keeps dark ink when the palette's ink is light.
TEST(Theme, TextOnAFixedColourKeepsAnInkThatReadsThere)
{
    constexpr QColor ViewGreen{192, 223, 192};
    EXPECT_EQ(Theme::InkOn(ViewGreen), Theme::Light::Ink);
    const InPalette dark(Theme::DarkPalette());
    ASSERT_TRUE(Theme::IsDark());
    EXPECT_EQ(Theme::InkOn(Theme::Paper()), Theme::Ink());
    EXPECT_EQ(Theme::InkOn(ViewGreen), Theme::Light::Ink);
    EXPECT_NE(Theme::InkOn(Theme::Cover), Theme::Light::Ink);
}

// On a dark palette an icon's outlines turn light, so that they do not vanish against a dark face; one that stands on
// a fixed light colour keeps them dark.
TEST(Theme, AnIconsInkTurnsLightOnADarkPalette)
{
    const auto darkest = [](const QIcon& icon = Icon("folder")) {
        const QImage picture = icon.pixmap(32).toImage();
        int least = 255;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    least = std::min(least, QColor(picture.pixel(x, y)).lightness());
            }
        }
        return least;
    };
    const int onLight = darkest();
    EXPECT_LE(onLight, Theme::Light::Outline.lightness());
    {
        const InPalette dark(Theme::DarkPalette());
        EXPECT_GT(darkest(), onLight + 40);
        EXPECT_EQ(darkest(IconOnLight("folder")), onLight) << "on a fixed light colour it keeps its dark ink";
    }
    EXPECT_EQ(darkest(), onLight) << "back in the light palette";
}

} // namespace
