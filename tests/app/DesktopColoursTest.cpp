#include "engine/tables/KVCustomLabels.h"
#include "setup/OXCustomFieldsSetup.h"
#include "support/app/ListTest.h"
#include "ui/Theme.h"
#include "viewkit/panes/PaneHeader.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QApplication>
#include <QMdiArea>
#include <QProxyStyle>

namespace {

using DesktopColoursTest = ListTest;

/// How often each colour stands in a widget's picture, or in that part of it.
QHash<QRgb, int> ColoursOf(QWidget& widget, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    const QImage picture = widget.grab(part).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    return counts;
}

QRgb Commonest(const QHash<QRgb, int>& counts)
{
    return std::ranges::max(counts.keys(), {}, [&](QRgb colour) { return counts[colour]; });
}

/// A dark desktop's palette, in colours that no look of the organizer's own has.
QPalette DesktopPalette()
{
    QPalette palette(QColor(0x46, 0x3a, 0x52), QColor(0x38, 0x2c, 0x48));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(0xf4, 0xee, 0xe0));
    palette.setColor(QPalette::Base, QColor(0x1c, 0x16, 0x24));
    palette.setColor(QPalette::Highlight, QColor(0xd0, 0x70, 0x20));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// The frame re-reads the desktop's colours when they change; here the application's palette changes, as Qt changes
// it for a desktop's, and the windows that are open show the new one without being opened again.
TEST_F(DesktopColoursTest, AViewADialogAndTheFrameRedrawInTheNewColours)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    OpenView(ViewType::TaskList);
    Select({task});
    OXViewPane& pane = List().Pane();
    pane.setFocus();
    KVCustomLabels labels(CurrentDatabase());
    OXCustomFieldsSetup dialog(&Frame(), labels);
    dialog.show();
    Settle();
    auto& client = *Frame().findChild<QMdiArea*>();

    // Below the column captions, which keep their dark ink on the view's own colour.
    const QRect items = pane.rect().adjusted(0, pane.findChild<PaneHeader*>()->height(), 0, 0);
    SavePicture(Frame(), "desktop-colours-before");
    const QHash<QRgb, int> lightPane = ColoursOf(pane, items);
    ASSERT_EQ(Commonest(lightPane), Theme::Light::Paper.rgb());
    ASSERT_TRUE(lightPane.contains(Theme::Light::Highlight.rgb()));
    ASSERT_TRUE(lightPane.contains(Theme::Light::Ink.rgb()));
    ASSERT_TRUE(ColoursOf(Frame().Ribbon()).contains(Theme::Light::Face.rgb()));
    ASSERT_EQ(client.background().color(), Theme::Light::Desk);
    ASSERT_TRUE(ColoursOf(dialog).contains(Theme::Light::Highlight.rgb()));

    const QPalette desktop = DesktopPalette();
    const QRgb window = desktop.color(QPalette::Window).rgb();
    const QRgb highlight = desktop.color(QPalette::Highlight).rgb();
    QApplication::setPalette(desktop);
    Settle();
    ASSERT_TRUE(Theme::IsDark());
    SavePicture(Frame(), "desktop-colours-after");

    // The pane's entries are drawn again in the new ink, on the new paper, and the focus in the new highlight.
    const QHash<QRgb, int> pane2 = ColoursOf(pane, items);
    EXPECT_EQ(Commonest(pane2), desktop.color(QPalette::Base).rgb());
    EXPECT_TRUE(pane2.contains(highlight));
    EXPECT_TRUE(pane2.contains(desktop.color(QPalette::Text).rgb()));
    for (const QColor& old : {Theme::Light::Paper, Theme::Light::Highlight, Theme::Light::Ink})
        EXPECT_FALSE(pane2.contains(old.rgb())) << old.name().toStdString();

    const QHash<QRgb, int> ribbon = ColoursOf(Frame().Ribbon());
    EXPECT_TRUE(ribbon.contains(window));
    EXPECT_TRUE(ribbon.contains(Theme::PaleBlue().rgb())) << "the open view's button";
    EXPECT_NE(Theme::PaleBlue(), Theme::Light::PaleBlue);
    for (const QColor& old : {Theme::Light::Face, Theme::Light::PaleBlue, QColor(0xf9, 0xf8, 0xf5)})
        EXPECT_FALSE(ribbon.contains(old.rgb())) << old.name().toStdString();
    EXPECT_EQ(client.background().color(), Theme::Desk());
    EXPECT_NE(Theme::Desk(), Theme::Light::Desk);

    const QHash<QRgb, int> dialog2 = ColoursOf(dialog);
    EXPECT_TRUE(dialog2.contains(window));
    EXPECT_TRUE(dialog2.contains(highlight)) << "the chosen tab's mark";
    for (const QColor& old : {Theme::Light::Face, Theme::Light::Highlight, QColor(0xfa, 0xf8, 0xf3)})
        EXPECT_FALSE(dialog2.contains(old.rgb())) << old.name().toStdString();
}

/// The desktop's style, whose own palette changes as the desktop's theme does.
class DesktopStyle : public QProxyStyle {
public:
    DesktopStyle()
        : QProxyStyle("Fusion")
    {
    }

    QPalette standardPalette() const override { return desktop; }

    QPalette desktop;
};

/// The same desktop in its light theme.
QPalette LightDesktopPalette()
{
    QPalette palette(QColor(0xe4, 0xea, 0xd8), QColor(0xd8, 0xe4, 0xcc));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(0x10, 0x20, 0x08));
    palette.setColor(QPalette::Base, QColor(0xfa, 0xfc, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x20, 0x80, 0x60));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

void TellOfThemeChange(QWidget& window)
{
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(&window, &change);
}

// Some of Qt's desktop themes tell only the style of the desktop's new colours, and leave the application's palette
// as it was at start-up: the frame then gives the application the style's, and the windows show it.
TEST_F(DesktopColoursTest, TheWindowsFollowTheDesktopsThemeWhereOnlyItsStyleHearsOfIt)
{
    const EntryId task = AddEntry(CurrentDatabase(), EntryType::Task, "Order paper");
    OpenView(ViewType::TaskList);
    Select({task});
    OXViewPane& pane = List().Pane();
    const QRect items = pane.rect().adjusted(0, pane.findChild<PaneHeader*>()->height(), 0, 0);
    auto* style = new DesktopStyle;
    style->desktop = DesktopPalette();
    QApplication::setStyle(style);
    QApplication::setPalette(style->desktop);
    TellOfThemeChange(Frame());
    Settle();
    ASSERT_EQ(Commonest(ColoursOf(pane, items)), DesktopPalette().color(QPalette::Base).rgb());

    style->desktop = LightDesktopPalette();
    TellOfThemeChange(Frame());
    Settle();
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), LightDesktopPalette().color(QPalette::Window));
    EXPECT_FALSE(Theme::IsDark());
    const QHash<QRgb, int> colours = ColoursOf(pane, items);
    EXPECT_EQ(Commonest(colours), LightDesktopPalette().color(QPalette::Base).rgb());
    EXPECT_TRUE(colours.contains(LightDesktopPalette().color(QPalette::Highlight).rgb()));
    EXPECT_TRUE(ColoursOf(Frame().Ribbon()).contains(LightDesktopPalette().color(QPalette::Window).rgb()));

    // A theme that gives the application its new palette itself keeps it, though its style has colours of its own.
    QPalette given = LightDesktopPalette();
    given.setColor(QPalette::Base, QColor(0xf0, 0xf4, 0xff));
    QApplication::setPalette(given);
    style->desktop = DesktopPalette();
    TellOfThemeChange(Frame());
    Settle();
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Base), given.color(QPalette::Base));
}

// A change of the desktop's font reaches the views that are open: the column captions' band takes the new font's
// height, and the entries below it move down with it.
TEST_F(DesktopColoursTest, AnOpenViewLaysItsHeaderOutAgainInTheDesktopsNewFont)
{
    OpenView(ViewType::TaskList);
    Select({AddEntry(CurrentDatabase(), EntryType::Task, "Order paper")});
    OXViewPane& pane = List().Pane();
    auto& header = *pane.findChild<PaneHeader*>();
    Settle();
    const int before = header.height();
    const QFont font = QApplication::font();
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 2);
    QApplication::setFont(larger);
    Settle();
    EXPECT_GT(header.height(), before);
    EXPECT_EQ(header.height(), header.sizeHint().height());
    EXPECT_GE(pane.FocusItem()->rect.top(), header.height());
    QApplication::setFont(font);
}

// The organizer's own palettes, worn without a desktop, stay whatever the style says.
TEST_F(DesktopColoursTest, TheOrganizersOwnPaletteStaysOnAThemeChange)
{
    for (const QPalette& own : {Theme::LightPalette(), Theme::DarkPalette()}) {
        auto* style = new DesktopStyle;
        style->desktop = own;
        QApplication::setStyle(style);
        QApplication::setPalette(own);
        TellOfThemeChange(Frame());
        Settle();
        style->desktop = LightDesktopPalette();
        TellOfThemeChange(Frame());
        Settle();
        EXPECT_EQ(QGuiApplication::palette().color(QPalette::Base), own.color(QPalette::Base));
    }
}

} // namespace
