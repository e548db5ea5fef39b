/*
 * Runs the search dialogs from a script and checks the criteria they leave in one query. Most
 * tests go through Edit, which queues a step, opens the dialog for a kind of search and returns
 * whether the criteria were set, cleared or left unchanged. Criteria stay in the query between
 * calls, so later calls in a test build on earlier ones. The remaining tests cover priority
 * parsing, the button row, and the date and name prompts.
 */
#include "WhoCatFixture.h"
#include "controls/editor/OXSearchStrings.h"
#include "engine/query/KVViewQuery.h"
#include "engine/tables/NameTable.h"
#include "shell/EditSearchCriteria.h"
#include "ui/OXSmartButton.h"
#include "whocat/search/OXFindNameDlg.h"
#include "whocat/search/OXPrioritySearchDlg.h"
#include "whocat/search/SearchButtonRow.h"
#include "whocat/search/SearchDialogProvider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>

namespace {

class SearchDialogsTest : public WhoCatFixture {
protected:
    SearchOutcome Edit(SearchKind kind, const QString& title, const DialogScript::Step& step)
    {
        script.ExpectDialog(title, step);
        return EditSearchCriteria(query, kind, nullptr);
    }

    // Copies the button names into the step, which runs after this function has returned.
    static DialogScript::Step Press(const QStringList& buttons)
    {
        return [buttons](QDialog& dialog) {
            for (const QString& button : buttons)
                Click(dialog, button);
        };
    }

    SearchDialogProvider dialogs;
    KVViewQuery query{db};
    // Refers into the query above, so it must be declared after it and shows each change a dialog
    // makes.
    SearchCriteria& search = query.Search();
};

TEST(PriorityRangeTest, LimitsAreOrderedAndLettersTakeInTheirClass)
{
    // A letter stands for a block of ten: A is 10 to 19, B is 20 to 29, and C7 is 37. The lower
    // limit takes the start of its block and the upper one the end, after sorting, so "b" to "a"
    // gives 10 to 29. An empty start means 0 and an empty end 255, but two empty limits give 255
    // to 255. Empty braces mark input that is refused.
    const std::tuple<const char*, const char*, std::optional<PriorityRange>> cases[] = {
        {"b", "a", {{10, 29}}},     {"3", "", {{3, 255}}}, {"", "", {{255, 255}}}, {"", "B", {{0, 29}}},
        {"C7", "Low", {{37, 100}}}, {"j", "", {}},         {"", "100x", {}},       {"a0b", "c", {}},
    };
    for (const auto& [from, to, range] : cases)
        EXPECT_EQ(ParsePriorityRange(from, to), range) << from << " to " << to;
}

TEST_F(SearchDialogsTest, EveryChoiceIsNoFilterAndNoChoiceIsRefused)
{
    const SearchOutcome outcome = Edit(SearchKind::ExpenseType, "Expense Type", [](QDialog& dialog) {
        // The first OK comes with nothing ticked and must leave the dialog open, or the two
        // choices after it could not be clicked.
        Press({"none", "ok", "choice3", "choice15"})(dialog);
        SavePicture(dialog, "expense-type-search");
        Click(dialog, "ok");
    });
    EXPECT_EQ(outcome, SearchOutcome::Set);
    // Choices 3 and 15 set the bits of the same number: 0x0008 + 0x8000 = 0x8008.
    EXPECT_EQ(search.expenseTypes.Raw(), 0x8008);
    EXPECT_EQ(Edit(SearchKind::ExpenseType, "Expense Type", Press({"all", "ok"})), SearchOutcome::Cleared);
    EXPECT_TRUE(search.IsEmpty());
}

TEST_F(SearchDialogsTest, AmpersandsInChoiceNamesShowAsThemselves)
{
    ASSERT_OK(ChangeTable(OXExpenseType(db), [](auto& types) {
        types.SetName(0, "R&D");
        types.SetName(1, "Bed && Board&");
    }));
    Edit(SearchKind::ExpenseType, "Expense Type", [](QDialog& dialog) {
        for (const auto& [box, shown] : {std::pair("choice0", "R&D"), {"choice1", "Bed && Board&"}}) {
            const QString label = Find<QCheckBox>(dialog, box).text();
            // Qt takes a single ampersand in a label as a shortcut mark, so the dialog has to
            // double each one. Folding the pairs back must give the stored name, even where that
            // name already holds a pair.
            EXPECT_TRUE(QKeySequence::mnemonic(label).isEmpty()) << label.toStdString();
            EXPECT_EQ(QString(label).replace("&&", "&"), shown);
        }
        Click(dialog, "cancel");
    });
}

TEST_F(SearchDialogsTest, ASubSearchOutlivesTheCancelledTypeDialog)
{
    const SearchOutcome outcome = Edit(SearchKind::EntryType, "Entry Type", [&](QDialog& dialog) {
        // Queued inside the outer step, because the inner dialog opens during the click that
        // follows.
        script.ExpectDialog("Call Status", Press({"choice0", "ok"}));
        Click(dialog, "searchCallStatus");
        EXPECT_TRUE(Find<OXSmartButton>(dialog, "searchCallStatus").IsOn());
        SavePicture(dialog, "entry-type-search");
        Press({"choice1", "cancel"})(dialog);
    });
    // Cancel drops choice1 but keeps the call status that the inner dialog has already set, so the
    // outcome can't be Unchanged.
    EXPECT_NE(outcome, SearchOutcome::Unchanged);
    EXPECT_EQ(search.InForce(), Criterion::CallStatus);

    Edit(SearchKind::EntryType, "Entry Type", Press({"clear"}));
    EXPECT_TRUE(search.IsEmpty());
}

TEST_F(SearchDialogsTest, TheDefaultSearchIsNoCriterionUnlessTheOperatorDiffers)
{
    const auto withOperator = [&](const QString& match, const QString& closeWith) {
        // Captures by value, since the step runs after withOperator has returned and its
        // parameters are gone.
        return [=, this](QDialog& dialog) {
            script.ExpectDialog("Boolean", Press({match, "ok"}));
            Press({"all", "boolean", closeWith})(dialog);
        };
    };
    // All categories joined by "or" equal the default search, so nothing is set. The same
    // categories joined by "and" do count as a criterion.
    EXPECT_EQ(Edit(SearchKind::Category, "Category", withOperator("or", "ok")), SearchOutcome::Unchanged);
    EXPECT_EQ(Edit(SearchKind::Category, "Category", withOperator("and", "ok")), SearchOutcome::Set);
    EXPECT_EQ(Edit(SearchKind::Category, "Category", withOperator("not", "cancel")), SearchOutcome::Unchanged);
    // The cancelled "not" has not replaced the "and" stored by the call before.
    EXPECT_EQ(search.categories->match, BooleanOperator::And);

    const SearchOutcome outcome = Edit(SearchKind::Category, "Category", [&](QDialog& dialog) {
        script.ExpectDialog("Current Selection", Press({"cancel"}));
        Click(dialog, "show");
        EXPECT_THAT(TickedLinesOf(dialog, "shared"), ElementsAre("Sales", "Smiles"));
        SavePicture(dialog, "category-search");
        Click(dialog, "clear");
    });
    EXPECT_EQ(outcome, SearchOutcome::Cleared);
}

TEST_F(SearchDialogsTest, CancelDuringAWordSearchReturnsToTheWords)
{
    AddEntry(db, EntryType::Note, "Budget");
    const SearchOutcome outcome = Edit(SearchKind::Word, "Search by Word", [](QDialog& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, "clear"));
        Type(dialog, "words", "budget");
        // The timer fires when the search started by OK lets events through. Cancel then ends the
        // search and not the dialog, which is why the words can still be read below and a second
        // Cancel is needed.
        QTimer::singleShot(0, &dialog, [&dialog] {
            EXPECT_FALSE(IsEnabled(dialog, "ok"));
            Click(dialog, "cancel");
        });
        Click(dialog, "ok");
        EXPECT_EQ(TextOf(dialog, "words"), "budget");
        SavePicture(dialog, "word-search");
        Click(dialog, "cancel");
    });
    EXPECT_EQ(outcome, SearchOutcome::Unchanged);

    // Nothing is typed this time: the dialog opens with the words from the cancelled round.
    EXPECT_EQ(Edit(SearchKind::Word, "Word", Press({"wholeWord", "ok"})), SearchOutcome::Set);
    EXPECT_EQ(search.words.Text(), "budget");
    EXPECT_TRUE(search.words.WholeWords());
}

TEST_F(SearchDialogsTest, WordsSearchedAgainMoveToTheTopOfTheHistory)
{
    for (const char* words : {"budget", "plan", "budget"}) {
        Edit(SearchKind::Word, "Word", [words](QDialog& dialog) {
            Type(dialog, "words", words);
            Click(dialog, "ok");
        });
    }
    const QStringList& history = OXSearchStrings::Instance().Entries();
    // Looks at the top two entries alone, since the shared history may hold words from elsewhere.
    EXPECT_THAT(history.mid(0, 2), ElementsAre("budget", "plan"));
    EXPECT_EQ(history.count("budget"), 1);
}

TEST_F(SearchDialogsTest, CustomSearchChecksZipCodesAndRemembersAnEmptyFollowUp)
{
    Edit(SearchKind::Custom, "Custom Search", [&](QDialog& dialog) {
        Type(dialog, "lastName", "Lind");
        Type(dialog, "custom1", "Gold");
        // Two typed quotation marks ask for entries whose follow-up is empty, which an empty field
        // could not express.
        Type(dialog, "followUp", "\"\"");
        Type(dialog, "zipTo", "1*3");
        script.ExpectMessage("Invalid zip code");
        Click(dialog, "ok");
        // One bad field holds back the whole form, including the valid name.
        EXPECT_TRUE(search.IsEmpty());
        Type(dialog, "zipTo", "12??");
        Click(dialog, "ok");
    });
    // Joins three fields to check them at once; the text typed into custom1 ends up at index 1.
    EXPECT_EQ(search.custom.lastName + search.custom.zipTo + search.custom.customFields[1], "Lind12??Gold");
    EXPECT_TRUE(search.custom.withoutFollowUp);

    Edit(SearchKind::Custom, "Custom Search", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "followUp"), "\"\"");
        script.ExpectDialog("Search By Assignee", [](QDialog& assignees) {
            EXPECT_FALSE(IsEnabled(assignees, "ok"));
            ClickLine(assignees, "shared", "Ann");
            Click(assignees, "ok");
        });
        Click(dialog, "assignee");
        EXPECT_EQ(TextOf(dialog, "assignees"), "Ann");
        SavePicture(dialog, "custom-search");
        // Clear removes the custom fields but not the assignees, which their own dialog has
        // already stored.
        Click(dialog, "clear");
    });
    EXPECT_EQ(search.InForce(), Criterion::Assignees);
}

TEST_F(SearchDialogsTest, TheButtonRowShowsAndClearsItsCriteria)
{
    SearchButtonRow row(query, {SearchKind::Priority, SearchKind::Clear});
    Activate(row);
    EXPECT_FALSE(IsEnabled(row, "searchClear"));
    script.ExpectDialog("Priority Search", [&](QDialog& dialog) {
        // J is not a priority letter, so the message appears and the dialog stays open for the
        // second try.
        Type(dialog, "from", "j");
        script.ExpectMessage("Allowed priority formats");
        Click(dialog, "ok");
        Type(dialog, "from", "A");
        SavePicture(dialog, "priority-search");
        Click(dialog, "ok");
    });
    Click(row, "searchPriority");
    EXPECT_TRUE(row.Button(SearchKind::Priority).IsOn());
    Click(row, "searchClear");
    EXPECT_FALSE(row.Button(SearchKind::Priority).IsOn());
}

TEST_F(SearchDialogsTest, FindDateRefusesNonsenseAndTakesNothingForToday)
{
    script.ExpectDialog("Find Date", [](QDialog& dialog) {
        SavePicture(dialog, "find-date");
        // The nonsense must leave the dialog open, as the empty text is typed into the same one.
        for (const char* text : {"13/45/x", ""}) {
            Type(dialog, "date", text);
            Click(dialog, "ok");
        }
    });
    // The starting date lies 40 days ahead, which tells today apart from a date merely handed
    // back.
    EXPECT_EQ(dialogs.AskFindDate(TestNow.AddDays(40), nullptr), TestNow.StartOfDay());
}

TEST_F(SearchDialogsTest, FindNameOffersTheLastFourDifferentTexts)
{
    for (const QString text : {"a", "b", "c", "d", "D", "c"}) {
        script.ExpectDialog("Find Organization", [text](QDialog& dialog) {
            Type(dialog, "text", text);
            Click(dialog, "ok");
        });
        EXPECT_EQ(AskFindName(FindNameKind::Organization, nullptr), text);
    }
    OXFindNameDlg dialog(nullptr, FindNameKind::Organization);
    const auto& history = Find<QComboBox>(dialog, "text");
    QString offered;
    for (int row = 0; row < history.count(); ++row)
        offered += history.itemText(row);
    // Newest first: after "D" the list is D, d, c, b, with a pushed out. The second "c" moves up
    // and gives c, D, d, b. Case counts, so d and D are different texts.
    EXPECT_EQ(offered, "cDdb");
    SavePicture(dialog, "find-name");
}

} // namespace
