/*
 * Checks the dialogs shown around a start: the pop-up tips, the view chooser beside the splash
 * window, and the About box. The tips tests write small set files into a test directory and open
 * the dialog on them, reading the outcome from its named widgets. The splash tests announce a
 * handler to a DialogScript and then run the modal dialog, so their checks execute while both
 * windows are up. Each of these needs a Shell that outlives the windows.
 */
#include "app/startup/StartupDialogs.h"
#include "app/startup/OXViewDialog.h"
#include "app/tips/KVPopupTipDialog.h"
#include "os/Files.h"
#include "shell/Shell.h"
#include "shell/splash/OXSplash.h"
#include "support/DialogScript.h"
#include "support/Widgets.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString TipsDirectory()
{
    // Succeeds as well when the directory exists already, so callers may ask for the path in any
    // order and as often as they like.
    QDir().mkpath(TestPath("popup"));
    return TestPath("popup");
}

void WriteTips(const QString& name, const QByteArray& type, const QByteArrayList& tips, const QByteArray& courtesy = {})
{
    QByteArray content = "[Header]\nDescription=" + name.toUtf8() + "\nType=" + type +
                         "\nNumberOfTips=" + QByteArray::number(tips.size()) + "\n";
    // A set without an acknowledgement lacks the key altogether instead of holding an empty one.
    if (!courtesy.isEmpty())
        content += "CourtesyOf=" + courtesy + '\n';
    content += "[Tips]\n";
    for (int number = 1; const QByteArray& tip : tips)
        content += QByteArray::number(number++) + '=' + tip + '\n';
    ASSERT_OK(WriteFile(TipsDirectory() + '/' + name + ".ini", content));
}

QString ShownText(QWidget& dialog)
{
    // Reads by property name, so the text widget's class need not be known here.
    return Find(dialog, "text").property("plainText").toString();
}

} // namespace

// Traces the stored place with three tips: the first dialog shows 1, moves to 2 and closes, so the
// second dialog opens at 3, and its next step wraps round to 1.
TEST(PopupTips, EachShowingGoesOnWhereTheLastStoppedAndWrapsAround)
{
    // The doubled backslash puts a backslash and the letter n into the file; the dialog has to
    // turn these two characters into a real line break.
    WriteTips("a", "Text", {"one\\ntwo", "second", "third"});
    {
        KVPopupTipDialog dialog(TipsDirectory(), nullptr);
        Activate(dialog);
        EXPECT_EQ(ShownText(dialog), "one\ntwo");
        Click(dialog, "next");
        // One click is enough to withdraw the wish for tips at startup, which is read back once
        // the dialog is gone.
        Click(dialog, "showAtStartup");
        Click(dialog, "close");
    }
    EXPECT_FALSE(PopupTipsWantedAtStartup());

    KVPopupTipDialog dialog(TipsDirectory(), nullptr);
    Activate(dialog);
    EXPECT_EQ(ShownText(dialog), "third");
    Click(dialog, "next");
    EXPECT_EQ(ShownText(dialog), "one\ntwo");
}

TEST(PopupTips, TheWindowGoesOnWhileTheClosedTipsStoreTheirPlace)
{
    WriteTips("a", "Text", {"first", "second"});
    KVPopupTipDialog dialog(TipsDirectory(), nullptr);
    Activate(dialog);
    // Posted as the button goes down, run only by an event loop: within the close while the place is stored, or after.
    QStringList order;
    QObject::connect(&dialog, &QDialog::finished, [&order] { order << "finished"; });
    QObject::connect(&Find<QPushButton>(dialog, "close"), &QPushButton::pressed,
                     [&order] { QTimer::singleShot(0, [&order] { order << "event"; }); });
    Click(dialog, "close");
    // Runs the posted event even if the close did not, so a failure shows both entries in the
    // wrong order rather than one missing.
    QCoreApplication::processEvents();
    EXPECT_EQ(order, QStringList({"event", "finished"}));
}

TEST(PopupTips, TheAcknowledgementFollowsTheChosenSet)
{
    WriteTips("a", "Text", {"first"}, "Tips by Ann Lee");
    WriteTips("b", "Text", {"second"});

    KVPopupTipDialog dialog(TipsDirectory(), nullptr);
    Activate(dialog);
    EXPECT_EQ(TextOf(dialog, "courtesy"), "Tips by Ann Lee");
    EXPECT_TRUE(Find(dialog, "courtesy").isVisible());
    Choose(dialog, "sets", "b");
    EXPECT_EQ(ShownText(dialog), "second");
    EXPECT_FALSE(Find(dialog, "courtesy").isVisible());
}

// The outside picture exists and is readable, so its refusal can only come from where it lies, one
// level above the tips. The two entries also show that a name is found whatever its case,
// INSIDE.BMP for inside.bmp, and that a backslash does not hide a step upwards.
TEST(PopupTips, APictureMustLieInsideTheTipsDirectory)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(TestPath("outside.bmp")));
    ASSERT_TRUE(picture.save(TipsDirectory() + "/inside.bmp"));
    WriteTips("a", "graphic", {"INSIDE.BMP", "..\\outside.bmp"});

    KVPopupTipDialog dialog(TipsDirectory(), nullptr);
    Activate(dialog);
    EXPECT_TRUE(Find(dialog, "picture").isVisible());
    Click(dialog, "next");
    EXPECT_FALSE(Find(dialog, "picture").isVisible());
    EXPECT_EQ(ShownText(dialog), "Can't display Pop-Up.  Error = 102");
}

TEST(PopupTips, EveryTipThatWeShipCanBeShown)
{
    const QString directory = PeerProgram("../popup");
    ASSERT_TRUE(PopupTipsPresent(directory));
    for (const QString& path : PopupTipFiles(directory)) {
        const KVPopupTips set(path);
        // WrapNumber returns a number unchanged while it is in range, so the loop ends at the
        // first one past the last tip. In a set of three, 1 to 3 are tested and 4 comes back as
        // another number.
        for (int number = 1; set.WrapNumber(number) == number; ++number) {
            const bool isText = set.GetType() == KVPopupTips::Type::Text;
            EXPECT_OK(isText ? set.GetText(number).Status() : set.GetPicture(number, {100, 100}).Status());
        }
    }

    // The picture layout is the taller one, and the text layout comes back as it was.
    KVPopupTipDialog dialog(directory, nullptr);
    Activate(dialog);
    SavePicture(dialog, "tips-text");
    const QString textSet = TextOf(dialog, "sets");
    const int textHeight = dialog.height();
    // The layout settles the dialog's size once the events are handled.
    Choose(dialog, "sets", "Picture Tips");
    QCoreApplication::processEvents();
    SavePicture(dialog, "tips-picture");
    EXPECT_GT(dialog.height(), textHeight);
    Choose(dialog, "sets", textSet);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.height(), textHeight);
}

TEST(Splash, TheChooserStandsBesideTheLogoAndPostsItsCommand)
{
    Shell shell;
    bool opened = false;
    // Stands in for the notebook view: the test only needs to know that the command arrived.
    Commands().Bind(Command::ViewNotebook, [&] { opened = true; });
    OXSplash splash;

    DialogScript script;
    script.ExpectDialog("Please Select A View", [&](QDialog& dialog) {
        EXPECT_TRUE(splash.geometry().contains(dialog.geometry()));
        // 400 pixels right of the logo's left edge and 10 below its top, as the logo's window is drawn for.
        const qreal scale = qreal(splash.width()) / 630;
        // The offset grows with the splash window. At a width of 945 the scale is 1.5 and the
        // chooser belongs at 600 across and 15 down.
        EXPECT_EQ(dialog.geometry().topLeft() - splash.geometry().topLeft(), (QPointF(400, 10) * scale).toPoint());
        SavePicture(splash, "splash");
        SavePicture(dialog, "view-chooser");
        QTest::keyClick(&Find(dialog, "notebook"), Qt::Key_Return);
    });
    OXViewDialog(nullptr).Execute();
    // The command is posted, not run inside Execute, so events must be handled before the flag can
    // be set.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }));
}

// With the desktop's larger fonts the chooser takes more room than the logo's window leaves it, which then grows.
TEST(Splash, TheChooserStaysBesideTheLogoInALargerFont)
{
    Shell shell;
    // The font belongs to the whole application; it is kept to work out each scale from the same
    // base and is put back at the end for the tests that follow.
    const QFont font = QApplication::font();
    for (const qreal scale : {1.1, 1.25, 1.6}) {
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(larger);
        // Created after the font is set and anew for each scale, so that no size from the previous
        // round remains.
        OXSplash splash;
        DialogScript script;
        script.ExpectDialog("Please Select A View", [&](QDialog& dialog) {
            EXPECT_TRUE(splash.geometry().contains(dialog.geometry())) << scale;
            EXPECT_EQ(dialog.geometry(), splash.DialogArea()) << scale;
            dialog.reject();
        });
        OXViewDialog(nullptr).Execute();
    }
    QApplication::setFont(font);
}

TEST(Splash, TheAboutBoxBringsASplashAndTakesItAway)
{
    Shell shell;
    DialogScript script;
    script.ExpectDialog("About", [](QDialog& dialog) {
        // The splash exists only around the box: it is there while the dialog runs and gone once
        // ShowAboutBox has returned.
        EXPECT_TRUE(OXSplash::Current());
        EXPECT_THAT(TextOf(dialog, "version").toStdString(), testing::MatchesRegex("V2\\.1\\.[0-9][0-9]"));
        EXPECT_EQ(TextOf(dialog, "network"), "None");
        SavePicture(dialog, "about");
        Click(dialog, "ok");
    });
    ShowAboutBox({});
    EXPECT_FALSE(OXSplash::Current());
}
