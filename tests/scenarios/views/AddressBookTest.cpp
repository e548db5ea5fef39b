/*
 * Tests the address list as a user works it, with letter tabs, typing, sorting and Find, on a
 * fixed set of cards. The fixture adds the cards before it opens the view, and its helpers read
 * back the tab, the first listed card and the selection. Tabs, typing and Find all follow the
 * current sort order, so many steps depend on the sort command before them. A second fixture opens
 * the same view without any cards.
 */
#include "controls/tabs/TabStrip.h"
#include "engine/settings/OXInitFile.h"
#include "shell/Shell.h"
#include "support/app/ListTest.h"
#include "viewkit/ViewTextArea.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>

namespace {

class AddressBookTest : public ListTest {
protected:
    static constexpr int ManyCards = 30;
    /// What older files hold in place of an empty name.
    static constexpr char EmptyNameMark[] = "\x1F\x1F\x1F\x1F";

    void SetUp() override
    {
        ListTest::SetUp();
        // Has only a company that starts with a digit, so it belongs under the "#" tab and sorts
        // first.
        AddAddress(CurrentDatabase(), "", "", "3 Rivers");
        AddAddress(CurrentDatabase(), "Ada", "Baker", "Smokehouse");
        // Numbered from 10 to 39, so that the order of the texts is also that of the numbers, and
        // the letter L fills more than one page.
        for (int card = 0; card < ManyCards; ++card)
            AddAddress(CurrentDatabase(), "Kim", QString("Lee%1").arg(card + 10), "Looms");
        AddAddress(CurrentDatabase(), "Jo", "Sandberg", "Bakery");
        AddAddress(CurrentDatabase(), "Sam", "Smith", "Vineyard");
        AddAddress(CurrentDatabase(), "Tom", "Young", "Young & Co");
        OpenView(ViewType::AddressList);
    }

    static TabStrip& Tabs() { return Find<TabStrip>(List(), "letters"); }
    static QString Tab() { return Tabs().Caption(Tabs().GetSelection()); }
    static QLineEdit& Box() { return Find<QLineEdit>(List(), "typeAhead"); }
    static QString NameOf(EntryId id) { return ReadEntry(CurrentDatabase(), id).Record().address.lastName; }
    static QString TopName() { return NameOf(Listed().at(0)); }
    static QString SelectedName() { return NameOf(Selection().FirstEntryId()); }

    static void ClickTab(char letter)
    {
        // "#" is tab 0 and the letters follow, so 'A' is 1 and 'L' is 12.
        const int tab = letter == '#' ? 0 : letter - 'A' + 1;
        QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().TabRect(tab).center());
    }

    static void Press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Goes to whatever has the focus and not to the box, so a test also proves where the keys
        // end up.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        Settle();
    }
};

TEST_F(AddressBookTest, TheLetterTabsMoveTheListAndFollowIt)
{
    EXPECT_EQ(Tab(), "#");
    ClickTab('L');
    EXPECT_EQ(TopName(), "Lee10");
    // A second click on the same letter moves on by one page within it.
    ClickTab('L');
    EXPECT_EQ(TopName(), QString("Lee%1").arg(10 + List().Pane().PageSize()));

    ClickTab('S');
    // No name starts with M, so the list shows the next card after it, and the tab follows to S.
    ClickTab('M');
    EXPECT_EQ(TopName(), "Sandberg");
    EXPECT_EQ(Tab(), "S");

    // The list stays at the letter S in the new order, where the first organization is Smokehouse.
    Trigger(Command::SortAddressByOrganization);
    EXPECT_EQ(TopName(), "Baker") << "of Smokehouse";
    Trigger(Command::SortAddressByZip);
    Trigger(Command::SortAddressByName);
    EXPECT_EQ(Tab(), "#");

    for (const char* name : {"", "Baker"}) {
        QTest::keyClick(&Tabs(), Qt::Key_Down);
        EXPECT_EQ(TopName(), name);
    }
    List().Pane().Scroll(ScrollStep::Bottom);
    EXPECT_EQ(Tab(), "Y");
    ClickTab('#');
    EXPECT_EQ(TopName(), "");
    SavePicture(Frame(), "address-book");
}

TEST_F(AddressBookTest, TypingSelectsACardAndTheOtherKeysStillWork)
{
    ASSERT_TRUE(Box().hasFocus());
    Press(Qt::Key_S);
    EXPECT_EQ(SelectedName(), "Sandberg");
    // Adds to the S typed before: "sm" passes over Sandberg and finds Smith.
    Press(Qt::Key_M, Qt::ShiftModifier);
    EXPECT_EQ(SelectedName(), "Smith");

    // Copies the card and not the text typed in the box.
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Vineyard"));
    script.ExpectDialog("Assignee", [](QDialog& dialog) { dialog.reject(); });
    Press(Qt::Key_A, Qt::ControlModifier);
    Activate(Frame());

    // While the box holds text, Delete is an editing key, so no question about the card comes up.
    // Down then empties the box and moves to the next card.
    Press(Qt::Key_Delete);
    Press(Qt::Key_Down);
    EXPECT_EQ(Box().text(), "");
    EXPECT_EQ(SelectedName(), "Young");
    // With the box empty, the same key is meant for the selected card.
    script.ExpectMessage("Delete 1 entry", Answer::No);
    Press(Qt::Key_Delete);
    Activate(Frame());

    // Nothing starts with "zz", and the selection stays where it was.
    QTest::keyClicks(&Box(), "zz");
    EXPECT_EQ(SelectedName(), "Young");
    Press(Qt::Key_Return);
    EXPECT_TRUE(EntryDialogs().Activate(Selection().FirstEntryId()));
}

TEST_F(AddressBookTest, WhileTheTextAreaIsOpenTheKeysGoToTheList)
{
    Trigger(Command::GrowShrinkText);
    ASSERT_FALSE(List().TextArea().IsEditing());
    // The focus must stay away from the box even when the window is activated again, or the S
    // below would be typed into it.
    EXPECT_FALSE(Box().hasFocus());
    Activate(Frame());
    EXPECT_FALSE(Box().hasFocus());
    Press(Qt::Key_S);
    EXPECT_EQ(Box().text(), "");

    Trigger(Command::GrowShrinkText);
    EXPECT_TRUE(Box().hasFocus());
}

TEST_F(AddressBookTest, FindAsksForWhatTheCardsAreSortedBy)
{
    EXPECT_EQ(List().GetSortCaption(FieldCode::NameAndAddress), "Name");
    Trigger(Command::SortAddressByOrganization);
    EXPECT_EQ(List().GetSortCaption(FieldCode::NameAndAddress), "Organization");
    EXPECT_EQ(Commands().Action(Command::Find)->text(), "&Find Organization...");
    EXPECT_EQ(Box().placeholderText(), "Find Company");
    script.ExpectDialog("Find Organization", [](QDialog& dialog) {
        Type(dialog, "text", "VINE");
        Click(dialog, "ok");
    });
    // "VINE" finds Vineyard, Smith's company, whatever the case of the letters.
    Trigger(Command::Find);
    EXPECT_EQ(TopName(), "Smith");

    // This order goes by date, so letters have no meaning in it: tabs and typing must leave the
    // list, the tab and the box unchanged, and Find asks for a date.
    Trigger(Command::SortAddressByFollowUp);
    const std::vector<EntryId> before = Listed();
    ClickTab('S');
    ClickTab('#');
    QTest::keyClicks(&Box(), "sm");
    EXPECT_EQ(Listed(), before);
    EXPECT_EQ(Tab(), "#");
    EXPECT_EQ(Box().text(), "");
    script.ExpectDialog("Find Date", [](QDialog& dialog) { dialog.reject(); });
    Trigger(Command::Find);
}

TEST_F(AddressBookTest, ACardWithoutSomeNamesSortsByTheNextOne)
{
    const EntryId nameless = AddEntry(CurrentDatabase(), EntryType::Address, "",
                                      [](EntryRecord& record) { record.address.work.zip = "10001"; });
    // The mark counts as an empty last name, so the card sorts under its first name, Ned.
    const EntryId firstNameOnly = AddEntry(CurrentDatabase(), EntryType::Address, "", [](EntryRecord& record) {
        record.address.lastName = EmptyNameMark;
        record.address.firstName = "Ned";
    });
    List().ShowSearchResult();
    EXPECT_EQ(Listed().at(0), nameless) << "before 3 Rivers";
    // No card starts with "2", so the next one in order is selected.
    QTest::keyClicks(&Box(), "2");
    EXPECT_EQ(ReadEntry(CurrentDatabase(), Selection().FirstEntryId()).Record().address.company, "3 Rivers");

    // Without this the letter would be added to the "2", and "2n" would be searched for.
    Box().clear();
    QTest::keyClicks(&Box(), "n");
    EXPECT_EQ(Selection().FirstEntryId(), firstNameOnly);
    EXPECT_EQ(Tab(), "N");
    EXPECT_EQ(NameOf(firstNameOnly), "") << "the mark of an empty name is never shown";
}

TEST_F(AddressBookTest, SortingByZipCodeBringsHiddenAddressesBack)
{
    Trigger(Command::ToggleAddresses);
    EXPECT_FALSE(List().ShowsAddresses());
    Trigger(Command::SortAddressByZip);
    EXPECT_TRUE(List().ShowsAddresses());
}

TEST_F(AddressBookTest, TheFormerNumberOfTheFollowUpOrderIsRead)
{
    for (const auto& [sort, mode] : {std::pair(5, Command::SortAddressByName), {4, Command::SortAddressByFollowUp}}) {
        // The view is closed before the setting is written, so that closing cannot replace it, and
        // the setting is committed before the view opens and reads it.
        List().close();
        OXInitFile settings;
        settings.CreateSection("Address List");
        settings.WriteShort("Sort", sort);
        ASSERT_OK(settings.Commit());
        EXPECT_EQ(OpenView(ViewType::AddressList).Mode(), mode);
    }
    // Holds for the follow-up order, which the last turn of the loop leaves open.
    EXPECT_TRUE(Box().isReadOnly());
}

class EmptyAddressBookTest : public AddressBookTest {
protected:
    void SetUp() override
    {
        // Calls the set-up of `ListTest` directly, passing over the one that adds the cards.
        ListTest::SetUp();
        OpenView(ViewType::AddressList);
    }
};

TEST_F(EmptyAddressBookTest, NothingFindsACardAndTheTabsStayOnTheFirst)
{
    ClickTab('M');
    ClickTab('#');
    // The repeated click asks for the next page of a letter, which must do no harm in an empty
    // list.
    ClickTab('#');
    QTest::keyClicks(&Box(), "sm");
    Press(Qt::Key_Down);
    script.ExpectDialog("Find Name", [](QDialog& dialog) {
        Type(dialog, "text", "SM");
        Click(dialog, "ok");
    });
    Trigger(Command::Find);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Tab(), "#");
    EXPECT_EQ(Selection().Count(), 0);
}

} // namespace
