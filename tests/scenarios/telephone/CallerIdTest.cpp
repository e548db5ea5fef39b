/*
 * Runs the Caller ID dialog against a database holding one address, whose number sits in the
 * second phone slot. One test looks up an unknown number, then a differently punctuated spelling
 * of the stored one, and opens the entry found; the other goes from the dialog to a new address.
 * Each dialog script is queued before Trigger, which brings the dialog up.
 */
#include "scenarios/entry/EntryScenario.h"
#include "ui/KVPreferences.h"

#include <QListWidget>
#include <QTest>

namespace {

class CallerId : public EntryScenario {
protected:
    void SetUp() override
    {
        EntryScenario::SetUp();
        Preferences().SetLocalAreaCode("503");
        address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
        EditEntry(CurrentDatabase(), address,
                  [](EntryRecord& record) { record.address.phones[1].SetNumber("(503) 555-0100", "503"); });
    }

    EntryId address = 0;
};

} // namespace

TEST_F(CallerId, FindsTheOwnerOfANumberTypedAnyWayAndOpensTheAddress)
{
    script.ExpectDialog("Caller ID", [](QDialog& dialog) {
        // An unknown number must leave Modify disabled, so that the enabled state checked below
        // comes from the second lookup.
        Type(dialog, "number", "999-0000");
        Click(dialog, "find");
        EXPECT_EQ(Find<QListWidget>(dialog, "callers").count(), 0);
        EXPECT_FALSE(Find(dialog, "modify").isEnabled());

        // Enter looks the number up, and leaves the dialog open.
        Type(dialog, "number", "503.555.0100");
        QTest::keyClick(&Find(dialog, "number"), Qt::Key_Return);
        const auto& callers = Find<QListWidget>(dialog, "callers");
        // Stops on an empty list, where item(0) would be null.
        ASSERT_EQ(callers.count(), 1);
        EXPECT_EQ(callers.item(0)->text(), "(503) 555-0100\tLee, Ann");
        EXPECT_TRUE(Find(dialog, "modify").isEnabled());
        SavePicture(dialog, "caller-id");
        Click(dialog, "modify");
    });
    Trigger(Command::CallerId);
    EXPECT_EQ(TopDialog().EditedEntry(), address);
}

TEST_F(CallerId, AddOpensANewAddress)
{
    script.ExpectDialog("Caller ID", [](QDialog& dialog) { Click(dialog, "add"); });
    Trigger(Command::CallerId);
    EXPECT_EQ(TopDialog().Entry().Record().type, EntryType::Address);
    EXPECT_EQ(TopDialog().EditedEntry(), NoEntry);
}
