/*
 * Checks the pages of the entry dialog: how tabs, pages and captions map to each other, which help
 * topic a draft leads to, and which page opens when the wanted one cannot be shown. The mapping
 * test needs no database, while the others build drafts on the fixture's and hand them to the
 * pages. Messages are announced to the script before the call that raises them, as that call does
 * not return until its message is answered.
 */
#include "PartsFixture.h"

#include "engine/sql/SqlConnection.h"
#include "entry/EntryCaptions.h"
#include "entry/form/EntryDraft.h"
#include "entry/links/PendingLinks.h"
#include "entry/pages/EntryPages.h"
#include "ui/HelpTopics.h"
#include "ui/KVPreferences.h"

namespace {

using Pages = PartsFixture;

constexpr EntryType TypesWithPages[] = {EntryType::Schedule, EntryType::Task,      EntryType::Address, EntryType::Note,
                                        EntryType::Message,  EntryType::PhoneCall, EntryType::Expense};

TEST(TabMapping, ATabsCaptionLeadsBackToItsPage)
{
    // The address customisation stores the caption of the tab that an address opens on.
    for (const EntryType type : TypesWithPages) {
        const TabList tabs = BuildTabList(type);
        for (int tab = 0; tab < tabs.captions.size(); ++tab) {
            const EntryPage page = PageFromTab(type, tab);
            EXPECT_EQ(TabFromPage(type, page), tab);
            // The plain caption and the one shown on the tab may differ, as by the mnemonic mark
            // in "&Notes", and both have to lead to the page.
            EXPECT_EQ(PageFromTabName(GetTabCaption(page)), page);
            EXPECT_EQ(PageFromTabName(tabs.captions[tab]), page) << tabs.captions[tab].toStdString();
        }
    }

    const std::pair<const char*, EntryPage> names[] = {
        {"Email Addresses", EntryPage::EmailAndWeb},
        {"Notes", EntryPage::Notes},
        {"Work Address", EntryPage::WorkAddress},
        {"Tasks", EntryPage::Notes},
        {"", EntryPage::Notes},
    };
    for (const auto& [name, page] : names)
        EXPECT_EQ(PageFromTabName(name), page) << name;
    // Only a network database has messages, so the dialogs of the other types show theirs.
    EXPECT_EQ(BuildTabList(EntryType::Message).captions,
              QStringList({"&Notes", "Custom Fields", "Linked Entries", "Attachments"}));
    // A page that the type lacks gives tab 0 and not an error value, so a caller can use the
    // result as an index unchecked.
    EXPECT_EQ(TabFromPage(EntryType::Task, EntryPage::Conflicts), 0);
    EXPECT_EQ(PageFromTab(EntryType::Note, 4), EntryPage::Notes);
}

TEST_F(Pages, EachTypeHasAHelpTopicOfItsOwnWhileNewAndOnceStored)
{
    const std::tuple<EntryType, int, int, const char*> cases[] = {
        {EntryType::Schedule, 926, 506, "Schedule Entry"}, {EntryType::Task, 927, 505, "Task Entry"},
        {EntryType::Address, 925, 507, "Address Entry"},   {EntryType::Note, 924, 504, "Note Entry"},
        {EntryType::Message, 928, 508, "Message Entry"},   {EntryType::PhoneCall, 929, 639, "Phone Call Entry"},
        {EntryType::Expense, 930, 640, "Expense Entry"},
    };
    // An unknown context gives a null topic, which becomes an empty title, so that a missing topic
    // fails the comparison and does not crash the test.
    const auto topicOf = [](HelpContext context) {
        const HelpTopic* topic = HelpTopics::Instance().Find(context);
        return topic ? topic->title : QString();
    };
    for (const auto& [type, added, stored, title] : cases) {
        EntryDraft draft(NewEntry(type));
        EXPECT_EQ(EntryDialogHelp(draft), HelpContext{added}) << title;
        EXPECT_EQ(topicOf(HelpContext{added}), title);

        ASSERT_OK(draft.Entry().Write());
        // The context changes once the entry is in the database: a new task has 927, and the same
        // task read back by its id has 505.
        OXEntry reread(db);
        ASSERT_OK(reread.ReadById(draft.Entry().Id(), ReadMode::ForChange));
        EXPECT_EQ(EntryDialogHelp(EntryDraft(std::move(reread))), HelpContext{stored}) << title;
        EXPECT_EQ(topicOf(HelpContext{stored}), title);
    }
    EXPECT_EQ(EntryDialogHelp(EntryDraft::ForSelection()), HelpContext{509});
    EXPECT_EQ(topicOf(HelpContext{509}), "Modifying Several Entries");
}

TEST_F(Pages, ConflictsThatCannotBeCheckedLeaveTheirPageToTheCustomFields)
{
    OXEntry meeting = NewEntry(EntryType::Schedule);
    meeting.Record().entryDate = TestNow;
    meeting.Record().duration = DurationWord::OfMinutes(MinutesPerHour);
    EntryDraft draft(std::move(meeting));
    PendingLinks pending;
    QWidget dialog;
    EntryPages pages(draft, pending, dialog);

    // Without its table the search for conflicts fails. The rename waits until the pages are
    // built, so that the failure arises in the check.
    ASSERT_OK(db.Sql().ExecuteScript("ALTER TABLE entries RENAME TO elsewhere"));
    script.ExpectMessage("The conflicts cannot be checked.");
    pages.ShowPage(EntryPage::Conflicts);
    EXPECT_EQ(pages.CurrentPage(), EntryPage::CustomFields);
    // OK tells as much, and saves.
    script.ExpectMessage("The conflicts cannot be checked.");
    EXPECT_FALSE(pages.FindConflicts());
}

TEST_F(Pages, APageThatTheTypeHasNotGivesWayToItsFirst)
{
    // The start page is read while the pages are built, so the preference has to be set first.
    Preferences().SetAddressStartPage("Conflicts");
    EntryDraft address(NewEntry(EntryType::Address));
    PendingLinks pending;
    QWidget dialog;
    EXPECT_EQ(EntryPages(address, pending, dialog).CurrentPage(), EntryPage::WorkAddress);

    EntryDraft task(NewEntry(EntryType::Task));
    EntryPages pages(task, pending, dialog);
    pages.ShowPage(EntryPage::PhoneNumbers);
    EXPECT_EQ(pages.CurrentPage(), EntryPage::Notes);
}

} // namespace
