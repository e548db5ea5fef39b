// The phone log: the direction of the calls together with the search, and what it keeps.
#include "engine/query/KVViewQuery.h"
#include "engine/settings/OXInitFile.h"
#include "support/app/ListTest.h"

namespace {

using enum Command;

class PhoneLogTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        // One call on each of four days, alternately incoming and outgoing. The list shows the
        // latest first, so the expected texts run in the opposite order to this table.
        for (const auto& [text, day, incoming] : {std::tuple("Warranty from Ann", 0, true),
                                                  {"Warranty to Bo", 1, false},
                                                  {"Invoice from Cy", 2, true},
                                                  {"Invoice to Di", 3, false}}) {
            ::AddEntry(CurrentDatabase(), EntryType::PhoneCall, text, [&](EntryRecord& record) {
                record.entryDate = TestNow.AddDays(day);
                record.incoming = incoming;
            });
        }
        // Comes last, so the view opens on a database that already has the calls.
        OpenView(ViewType::PhoneLog);
    }

    // The texts in the order of the lines, which lets a test check the filter and the sorting in
    // one comparison.
    static QStringList ListedTexts()
    {
        QStringList texts;
        for (const EntryId id : Listed())
            texts.append(ReadEntry(CurrentDatabase(), id).Record().text);
        return texts;
    }
};

TEST_F(PhoneLogTest, EachDirectionKeepsTheSearch)
{
    EXPECT_EQ(ListedTexts(), QStringList({"Invoice to Di", "Invoice from Cy", "Warranty to Bo", "Warranty from Ann"}));
    // The search is written in lower case and must find "Warranty". Setting the words changes only
    // the query, and the next line applies it to the list.
    ASSERT_TRUE(List().Query().Search().words.SetText("warranty", false));
    List().ShowSearchResult();
    EXPECT_EQ(ListedTexts(), QStringList({"Warranty to Bo", "Warranty from Ann"}));

    Trigger(ShowIncomingCalls);
    EXPECT_EQ(ListedTexts(), QStringList({"Warranty from Ann"}));
    SavePicture(Frame(), "phone-log-incoming");
    Trigger(ShowOutgoingCalls);
    EXPECT_EQ(ListedTexts(), QStringList({"Warranty to Bo"}));

    Trigger(ClearSearch);
    // Clearing the search leaves the direction alone: the two outgoing calls are listed, not all
    // four.
    EXPECT_EQ(ListedTexts(), QStringList({"Invoice to Di", "Warranty to Bo"}));
    Trigger(ShowAllCalls);
    EXPECT_EQ(ListedTexts().size(), 4);
}

TEST_F(PhoneLogTest, AStoredDirectionOutsideTheMenuKeepsAllCalls)
{
    // The value 3 belongs to no direction and gives all calls. It follows the round with outgoing
    // calls, so a mode left over from that round would not pass.
    for (const auto& [sort, mode] : {std::pair(1, ShowOutgoingCalls), {3, ShowAllCalls}, {0, ShowIncomingCalls}}) {
        // Closed before the setting is written, because the view takes its mode from the settings
        // when it opens again.
        List().close();
        OXInitFile settings;
        settings.CreateSection("Phone Log");
        settings.WriteShort("Sort", sort);
        ASSERT_OK(settings.Commit());
        EXPECT_EQ(OpenView(ViewType::PhoneLog).Mode(), mode) << sort;
    }
}

} // namespace
