/*
 * Runs KVDeleteSharedWCItem against a scripted dialog and checks which heirs it offers and when it
 * refuses a transfer. Each test queues its dialog step first and calls Execute afterwards, because
 * the step is played while Execute has the dialog open. A false result stands for a deletion that
 * did not happen.
 */
#include "WhoCatFixture.h"
#include "whocat/setup/KVDeleteSharedWCItem.h"

#include <QComboBox>

namespace {

class DeletionTest : public WhoCatFixture {
protected:
    // Keeps the order of the combo box, so comparing the result checks the sorting as well as the
    // names.
    static QStringList HeirsOf(const QDialog& deletion)
    {
        const auto& heirs = Find<QComboBox>(deletion, "heir");
        QStringList names;
        for (int index = 0; index < heirs.count(); ++index)
            names.append(heirs.itemText(index));
        return names;
    }

    /// Chooses Transfer and OK, expects the refusal, and cancels.
    void TransferRefused(const QString& refusal, const std::function<void()>& beforeOk = {})
    {
        script.ExpectDialog("Deleting", [&](QDialog& deletion) {
            EXPECT_EQ(deletion.windowTitle(), "Deleting");
            Click(deletion, "transfer");
            if (beforeOk)
                beforeOk();
            script.ExpectMessage(refusal);
            Click(deletion, "ok");
            // A refusal leaves the dialog open, so the step has to cancel it before Execute can
            // return.
            EXPECT_TRUE(deletion.isVisible());
            Click(deletion, "cancel");
        });
        EXPECT_FALSE(KVDeleteSharedWCItem(nullptr, sales).Execute());
    }
};

TEST_F(DeletionTest, EachKindOfItemOffersItsOwnKindOfHeirButNeverItself)
{
    const std::pair<OXWhoCatItem, QStringList> cases[] = {
        {OXWhoCatItem::OfUser(ann), {"Bob", "Guest", "Supervisor"}},
        {room, {"Team", "Ann", "Bob", "Guest", "Supervisor"}},
        {team, {"Ann", "Bob", "Guest", "Room 1", "Supervisor"}},
        {sales, {"Smiles"}},
    };
    for (const auto& [item, heirs] : cases) {
        SCOPED_TRACE(db.WhoCat().GetName(item).toStdString());
        script.ExpectDialog("Deleting", [&](QDialog& deletion) {
            EXPECT_EQ(HeirsOf(deletion), heirs);
            Click(deletion, "cancel");
        });
        EXPECT_FALSE(KVDeleteSharedWCItem(nullptr, item).Execute());
    }
}

TEST_F(DeletionTest, ATransferWithoutItsHeirDeletesNothing)
{
    // The entry is filed under Sales, which gives the transfer something to move and later shows
    // that nothing was moved.
    const EntryId filed =
        AddEntry(db, EntryType::Note, "Filed", [&](EntryRecord& record) { record.categories = sales.AsSet(); });

    // The heir goes while the dialog is open: the deletion stops, and says so.
    TransferRefused("Nothing was deleted", [&] {
        // A second session deletes Smiles, the sole heir for Sales, after the dialog has already
        // listed it. The second refusal below depends on this deletion too.
        TestDatabase elsewhere(db.Path(), "Supervisor");
        ASSERT_OK(elsewhere.WhoCat().DeleteItem(smiles));
    });
    EXPECT_TRUE(db.WhoCat().FindItem(SharedCategories, "Sales"));
    EXPECT_EQ(ReadEntry(db, filed).Record().categories, sales.AsSet());

    // With no other item left, there is nobody to transfer to.
    TransferRefused("There is no other item to transfer the entries to.");
    EXPECT_EQ(ReadEntry(db, filed).Record().categories, sales.AsSet());
}

} // namespace
