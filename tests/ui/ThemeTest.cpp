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

} // namespace
