/*
 * Checks the Text Search Speedup dialog from an unindexed database to a complete index, and the
 * text that its progress reporter shows when indexing is suspended and resumed. The second test
 * drives the reporter directly on a label, without a dialog.
 */
#include "database/maintenance/OXIndexTextDlg.h"
#include "engine/entry/OXTextIndex.h"
#include "support/app/AppTest.h"

#include <QLabel>
#include <QPushButton>

namespace {

class TextIndexScenario : public AppTest {};

} // namespace

TEST_F(TextIndexScenario, BuildsTheIndexAndThenSaysThatItIsComplete)
{
    for (int index = 0; index < 30; ++index)
        AddEntry(CurrentDatabase(), EntryType::Note, QString("Note number %1").arg(index));
    script.ExpectDialog("Text Search Speedup", [](QDialog& dialog) {
        SavePicture(dialog, "text-search-speedup");
        Click(dialog, "ok");
    });
    Trigger(Command::SpeedupTextSearch);
    // A failed count becomes -1, so an error cannot pass for "nothing left to index".
    EXPECT_EQ(OXTextIndex(CurrentDatabase()).CountUnindexed().ValueOr(-1), 0);

    script.ExpectDialog("Text Search Speedup", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "explanation"), "Database is completely indexed.");
        EXPECT_FALSE(Find<QPushButton>(dialog, "ok").isVisible());
        Click(dialog, "cancel");
    });
    Trigger(Command::SpeedupTextSearch);
}

TEST_F(TextIndexScenario, ANoticeAboutAnotherUserGivesWayToTheTextBefore)
{
    QLabel text("Explanation");
    const bool cancelled = false;
    KVTextIndexerUIFunctor answers(text, cancelled);
    answers.ReportState(KVTextIndexerFunctor::State::Suspended);
    EXPECT_TRUE(text.text().startsWith("Indexing cannot be started"));
    // A second notice in a row must not be remembered as the text before, or the next Resumed
    // would bring back the notice instead of the explanation.
    answers.ReportState(KVTextIndexerFunctor::State::Suspended);
    answers.ReportState(KVTextIndexerFunctor::State::Resumed);
    EXPECT_EQ(text.text(), "Explanation");
    // With no notice left to take down, Resumed has no earlier text to restore and says so itself.
    answers.ReportState(KVTextIndexerFunctor::State::Resumed);
    EXPECT_EQ(text.text(), "Indexing resumed");
}
