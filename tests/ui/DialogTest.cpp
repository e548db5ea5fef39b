/*
 * Tests dialogs, message boxes, the help viewer and the progress dialogs as a user meets them. A
 * modal box holds up the code that opens it, so such a test first gives its steps to a
 * DialogScript and then opens the box; the steps run while it is open and have to close it. The
 * progress tests need no script: they queue a zero timer and keep the work going until the event
 * loop has reached it. The tests of DialogScript itself provoke failures and expect their texts.
 */
#include "os/SlowWork.h"
#include "support/DialogScript.h"
#include "support/Widgets.h"
#include "ui/Controls.h"
#include "ui/HelpViewer.h"
#include "ui/LiveProgressDialog.h"
#include "ui/OXThermoDialogBase.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDeadlineTimer>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest-spi.h>

#include <atomic>

namespace {

class NameDialog : public OXDialog {
public:
    NameDialog()
        : OXDialog(help::Contents, nullptr, "Name")
    {
        Body()->addLayout(Form({{"&Name:", m_name}, {"&Town:", Named<QLineEdit>("town")}}));
    }

private:
    // Refuse is called only for an empty name. It returns false, which then becomes the answer
    // here and keeps the dialog open.
    bool CanClose() override { return !m_name->text().isEmpty() || Refuse(m_name, "A <b>name</b> is needed."); }

    QLineEdit* m_name = Named<QLineEdit>("name");
};

// Makes Refuse callable from a test with a chosen kind of message, without running the dialog.
class RefusingDialog : public OXDialog {
public:
    RefusingDialog()
        : OXDialog(help::None, nullptr, "Refusing")
    {
    }

    bool RefuseDate(QWidget* date, MessageKind kind)
    {
        return Refuse(date, "Date not valid for this entry.", {}, kind);
    }
};

} // namespace

TEST(OXDialog, StartsInItsFirstFieldAndStaysOpenUntilTheCheckAgrees)
{
    DialogScript script;
    script.ExpectDialog("Name", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "name"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "town"));

        // The message has to be expected before Return is pressed, since the box opens and is
        // answered inside that key click.
        script.ExpectMessage("A <b>name</b> is needed.");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "name"));

        Type(dialog, "name", "Zoë");
        EXPECT_EQ(TextOf(dialog, "name"), "Zoë");
        Click(dialog, "ok");
    });
    EXPECT_TRUE(NameDialog().Execute());
}

TEST(OXDialog, HelpOpensOverAModalDialogAndFindsTopicsByWord)
{
    DialogScript script;
    script.ExpectDialog("Name", [](QDialog& dialog) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
        auto& viewer = Find<HelpViewer>(dialog);
        EXPECT_THAT(Find(viewer, "topic").property("plainText").toString().toStdString(),
                    testing::HasSubstr("Press F1"));
        SavePicture(viewer, "help");
        Type(viewer, "search", "no-such-word");
        EXPECT_EQ(Find(viewer, "index").property("count"), 0);
        // The words are in capitals and out of order on purpose: the search must depend on
        // neither.
        Type(viewer, "search", "STARTED getting");
        EXPECT_GT(Find(viewer, "index").property("count").toInt(), 0);
        Click(dialog, "cancel");
    });
    // The dialog was left by Cancel, so Execute returns false, where OK gives true.
    EXPECT_FALSE(NameDialog().Execute());
}

TEST(HelpViewer, IndexMarksTheTopicOnThePageSoThatTheArrowKeysGoOnFromIt)
{
    auto* viewer = new HelpViewer(nullptr);
    auto& index = Find<QListWidget>(*viewer, "index");
    viewer->ShowTopic(help::Contents);
    ASSERT_NE(index.currentItem(), nullptr);
    EXPECT_EQ(index.currentItem()->text(), "Contents");

    // If the index did not mark the topic set by ShowTopic, Down would have no current row to go
    // on from. The page must follow the row, so its text starts with the new row's title.
    QTest::keyClick(&index, Qt::Key_Down);
    ASSERT_NE(index.currentItem(), nullptr);
    const QString next = index.currentItem()->text();
    EXPECT_NE(next, "Contents");
    EXPECT_THAT(Find(*viewer, "topic").property("plainText").toString().toStdString(),
                testing::StartsWith(next.toStdString()));

    // A search that leaves the shown topic out marks nothing; clearing it marks the topic again.
    Type(*viewer, "search", "no-such-word");
    EXPECT_EQ(index.currentItem(), nullptr);
    Type(*viewer, "search", "");
    ASSERT_NE(index.currentItem(), nullptr);
    EXPECT_EQ(index.currentItem()->text(), next);
    delete viewer;
}

TEST(HelpViewer, IndexWrapsALongTopicNameInsteadOfCuttingItsEnd)
{
    HelpViewer viewer(nullptr);
    viewer.show();
    auto& index = Find<QListWidget>(viewer, "index");
    QApplication::processEvents();

    const auto rowNamed = [&index](const QString& title) {
        const QList<QListWidgetItem*> items = index.findItems(title, Qt::MatchExactly);
        return items.isEmpty() ? nullptr : items.first();
    };
    const QListWidgetItem* shortName = rowNamed("Contents");
    const QListWidgetItem* longName = rowNamed("Search by Entry Type, Call Status or Expense Type");
    ASSERT_NE(shortName, nullptr);
    ASSERT_NE(longName, nullptr);
    const int nameWidth = index.fontMetrics().horizontalAdvance(longName->text());
    // A precondition of the test: if the long name fitted on one line, both rows could be equally
    // high and the comparison below would say nothing about wrapping.
    ASSERT_GT(nameWidth, index.viewport()->width()) << "the index is wide enough for every name";

    EXPECT_GT(index.visualItemRect(longName).height(), index.visualItemRect(shortName).height());
    SavePicture(viewer, "help-index");
}

TEST(OXThermoDialogBase, AppearsDuringLongWorkAndPassesCancelOn)
{
    OXThermoDialogBase progress(nullptr);
    EXPECT_TRUE(progress.Step(0, 10));
    // The timer fires only when Step lets the event loop run, so the click arrives in the middle
    // of the work. That is also the moment at which the work has to count as interrupted.
    QTimer::singleShot(0, &progress, [&] {
        EXPECT_TRUE(OXThermoDialogBase::IsWorkInterrupted());
        Click(progress, "cancel");
    });
    // Step returns true until the work is cancelled, so this loop ends only if the click on Cancel
    // gets through.
    while (progress.Step(1, 10)) {
    }
    EXPECT_TRUE(progress.WasCancelled());
    EXPECT_FALSE(OXThermoDialogBase::IsWorkInterrupted());
}

TEST(LiveProgressDialog, LetsTheWindowRepaintBetweenStepsBeforeItShows)
{
    LiveProgressDialog progress(nullptr);
    bool handled = false;
    bool shownWhenHandled = true;
    bool interrupted = false;
    // The state is noted inside the handler, because the dialog may show at a later step. Reading
    // isVisible after the loop would not prove that events were handled before it appeared.
    QTimer::singleShot(0, [&] {
        handled = true;
        shownWhenHandled = progress.isVisible();
        interrupted = OXThermoDialogBase::IsWorkInterrupted();
    });
    while (!handled)
        ASSERT_TRUE(progress.Step(1, 10));
    EXPECT_FALSE(shownWhenHandled);
    EXPECT_TRUE(interrupted) << "timers leave the database alone meanwhile";
}

TEST(OXThermoDialogBase, SlowWorkAsideCountsAsAnInterruptionAndTicksItsProgress)
{
    // The work reads both values while the event and the ticks change them, so they are atomic.
    // `interrupted` can be a plain bool, since the work never touches it.
    std::atomic<bool> handled = false;
    std::atomic<int> ticks = 0;
    bool interrupted = false;
    QTimer::singleShot(0, [&] {
        interrupted = OXThermoDialogBase::IsWorkInterrupted();
        // Set last, so that the flag for the interruption is already stored when the work sees the
        // event as handled.
        handled = true;
    });
    // The work waits for the event and a tick: had the main thread stood still until the work ended, it would wait in
    // vain.
    bool seen = false;
    {
        // It lives only in this block, so it is gone before the last check that no work is
        // interrupted any more.
        const EventsDuringSlowWork events;
        RunSlowWork(
            [&] {
                // The limit turns a main thread that stands still into a failed check: `seen` then
                // stays false, where an endless wait would hang the test.
                const QDeadlineTimer deadline(std::chrono::minutes(1));
                while ((!handled || ticks == 0) && !deadline.hasExpired())
                    QThread::msleep(1);
                seen = handled && ticks > 0;
            },
            [&] { ++ticks; });
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(interrupted) << "timers leave the database alone meanwhile";
    EXPECT_FALSE(OXThermoDialogBase::IsWorkInterrupted());
}

TEST(OXThermoDialogBase, EndsTheWorkOnEscapeButNotOnEnter)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        OXThermoDialogBase progress(nullptr);
        progress.Step(0, 10);
        bool pressed = false;
        QTimer::singleShot(0, &progress, [&] {
            // The key goes where a real one would: to the focused control, or to the dialog itself
            // when nothing in it has the focus.
            QWidget* target = progress.focusWidget() ? progress.focusWidget() : &progress;
            QTest::keyClick(target, key);
            pressed = true;
        });
        // The gauge shows only now and then: steps go on until the key has been handled.
        while (progress.Step(1, 10) && !pressed) {
        }
        // For Return and Enter the loop ends because `pressed` is set and nothing is cancelled. A
        // key that cancelled by mistake would end it too, through Step, and fail here.
        EXPECT_EQ(progress.WasCancelled(), key == Qt::Key_Escape) << QKeySequence(key).toString().toStdString();
    }
}

TEST(OXDialog, RefusesWithTheSignThatTheCheckAsksFor)
{
    const std::pair<MessageKind, QMessageBox::Icon> signs[] = {
        {MessageKind::Warning, QMessageBox::Warning},
        {MessageKind::Error, QMessageBox::Critical},
        {MessageKind::Information, QMessageBox::Information},
        {MessageKind::Question, QMessageBox::Question},
    };
    for (const auto& [kind, sign] : signs) {
        DialogScript script;
        // Only the beginning of the message is given, although RefuseDate shows a longer sentence.
        script.ExpectMessageBox("Date not valid", [sign](QMessageBox& box) {
            EXPECT_EQ(box.icon(), sign);
            EXPECT_EQ(box.windowTitle(), "Kelvane Organizer 2.1");
            box.accept();
        });
        QLineEdit date;
        EXPECT_FALSE(RefusingDialog().RefuseDate(&date, kind));
    }
}

TEST(OXDialog, EveryButtonOfAMessageButCancelHasAnAccessKey)
{
    const std::tuple<MessageButtons, QMessageBox::StandardButton, QKeySequence> keys[] = {
        {MessageButtons::RetryCancel, QMessageBox::Retry, QKeySequence(Qt::ALT | Qt::Key_R)},
        {MessageButtons::YesNo, QMessageBox::Yes, QKeySequence(Qt::ALT | Qt::Key_Y)},
        {MessageButtons::YesNo, QMessageBox::No, QKeySequence(Qt::ALT | Qt::Key_N)},
    };
    for (const auto& [buttons, button, key] : keys) {
        DialogScript script;
        script.ExpectMessageBox("Try once more?", [button, key](QMessageBox& box) {
            EXPECT_EQ(box.button(button)->shortcut(), key) << box.button(button)->text().toStdString();
            box.button(button)->click();
        });
        // The answer does not matter here, so it is dropped explicitly; the check is made inside
        // the step.
        static_cast<void>(ShowMessage({"Try once more?", "Kelvane Organizer 2.1", MessageKind::Warning, buttons}));
    }
}

TEST(DialogScript, AnUnexpectedBoxFailsTheTestInsteadOfHangingIt)
{
    DialogScript script;
    script.ExpectMessage("Sure?", Answer::Yes);
    EXPECT_TRUE(AskYesNo("Sure?"));
    // The outer macro wants exactly one failure, with that text. The inner check must therefore
    // pass, which shows that an unexpected question is reported once and then answered with
    // something other than yes.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(AskYesNo("Really?")), "Really?");
}

TEST(DialogScript, FailsAndGoesOnWhenTheDialogsDoNotComeAsWritten)
{
    {
        DialogScript script;
        // Each case has a block of its own, so that its script is destroyed before the next one is
        // made.
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(NameDialog().Execute()), "Unexpected dialog: Name");
    }
    {
        DialogScript script;
        script.ExpectDialog("Name", [](QDialog&) {});
        // The step does nothing, so the dialog is still open when it ends. The script has to
        // report that and close it, or Execute would never return.
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(NameDialog().Execute()), "Still open after its step: dialog: Name");
    }
    {
        DialogScript script;
        // Find throws for the unknown name. The script must turn the exception into a failure and
        // still end the dialog, so that Execute returns false.
        script.ExpectDialog("Name", [](QDialog& dialog) { Click(dialog, "street"); });
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(NameDialog().Execute()), "No such control: street");
    }
    // The temporary script is destroyed at the end of this statement, still inside the macro, and
    // its destructor reports the message that never came.
    EXPECT_NONFATAL_FAILURE(DialogScript().ExpectMessage("Saved."), "Never appeared: message: Saved.");
}

TEST(DialogScript, ADialogInATestWithoutAScriptFailsItInsteadOfHangingIt)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(NameDialog().Execute()), "without a DialogScript");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(AskYesNo("Really?")), "message: Really?");
}

TEST(MessageBoxes, AShortMessageLeavesRoomForItsWholeCaption)
{
    const QString caption = "Kelvane Organizer 2.1";
    int besideCaption = 0;
    DialogScript script;
    script.ExpectMessageBox("Saved.", [&](QMessageBox& box) {
        QFont titleFont = box.font();
        // The caption is measured in bold, the wider case, because a title bar may draw it so.
        titleFont.setBold(true);
        besideCaption = box.width() - QFontMetrics(titleFont).horizontalAdvance(caption);
        box.done(QMessageBox::Ok);
    });
    ShowInformation("Saved.", caption);
    // Beside the caption, a title bar holds the window's icon and three buttons.
    constexpr int TitleBarControls = 100;
    EXPECT_GE(besideCaption, TitleBarControls);
}

TEST(MessageBoxes, AYesOrNoQuestionIsNotAnsweredByEscapeOrClosingIt)
{
    DialogScript script;
    script.ExpectMessageBox("Save?", [](QMessageBox& box) {
        // Neither Escape nor closing may choose an answer, so the box must still be visible after
        // both; only the click on Yes ends it.
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        EXPECT_TRUE(box.isVisible());
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(AskYesNo("Save?"));

    // With a Cancel button among the choices, Escape has a clear meaning and does end the box.
    script.ExpectMessageBox("Save now?", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(AskYesNoCancel("Save now?"), Answer::Cancel);
}

TEST(OXDialog, ADialogOfOneRowIsNoTallerThanItsContents)
{
    struct OneRow : OXDialog {
        OneRow()
            : OXDialog(help::None, nullptr, "Date")
        {
            Body()->addLayout(Form({{"&Date:", new QLineEdit}}));
        }
    } small;
    small.show();
    QApplication::processEvents();
    EXPECT_EQ(small.height(), small.sizeHint().height());

    // One that was given a size keeps it.
    NameDialog sized;
    // The size is set before the first show, which is when a fit to the contents could overwrite
    // it.
    sized.resize(400, 300);
    sized.show();
    EXPECT_EQ(sized.size(), QSize(400, 300));
}

TEST(OXDialog, ALongButtonTextKeepsRoomBetweenItAndTheFrame)
{
    struct SideButtons : OXDialog {
        SideButtons()
            : OXDialog(help::None, nullptr, "Assignees")
        {
            auto* add = Named<QPushButton>("add", "A&dd");
            // The menu gives this button an indicator beside its text, which makes its width hard
            // to compare; it shares the column but is not measured below.
            add->setMenu(new QMenu(add));
            Body()->addLayout(
                Row({new QListWidget, Column({CreateButton("all", "&All", this, [] {}),
                                              CreateButton("show", "Show select&ion", this, [] {}), add, Stretch})}));
        }
    } dialog;
    dialog.show();
    QApplication::processEvents();

    const QFontMetrics metrics = dialog.fontMetrics();
    for (const char* name : {"all", "show"}) {
        const auto& button = Find<QPushButton>(dialog, name);
        // TextShowMnemonic leaves the ampersand out of the width, as the button does when it draws
        // "Show select&ion".
        const int textWidth = metrics.size(Qt::TextShowMnemonic, button.text()).width();
        // Half of the spare width lies on each side. With an average character of 7 pixels and a
        // text of 90, the button must be at least 104 wide.
        EXPECT_GE((button.width() - textWidth) / 2, metrics.averageCharWidth()) << name;
    }
}
