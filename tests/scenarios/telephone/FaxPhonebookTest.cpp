/*
 * Has a separate fax program browse the address entries over a private bus and compares its
 * answers, one line for each step. The three addresses stored at set-up decide those answers by
 * their city, company and phone slots. All steps passed to one Read belong to a single run of that
 * program, so they build on each other: a search is opened, narrowed and ended before records are
 * counted or read.
 */
#include "comm/dde/OXWinFaxDdeServer.h"
#include "scenarios/entry/EntryScenario.h"
#include "support/PrivateBus.h"
#include "ui/KVPreferences.h"

#include <QProcess>
#include <QTest>

namespace {

class FaxPhonebook : public EntryScenario {
protected:
    void SetUp() override
    {
        EntryScenario::SetUp();
        Preferences().SetLocalAreaCode("503");
        ASSERT_TRUE(server.Register());
        const EntryId lee = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
        EditEntry(CurrentDatabase(), lee, [](EntryRecord& record) {
            record.address.salutation = "Ms.";
            record.address.work.city = "Portland";
            record.address.phones[0].SetNumber("(503) 555-0100", "503");
            record.address.phones[0].SetExtension("31");
            record.address.phones[1].SetNumber("555-0199", "503");
            record.address.phones[1].SetLabel("Fax");
            record.address.emails[0].address = "ann@northwind.example";
        });
        const EntryId smith = AddAddress(CurrentDatabase(), "Bo", "Smith", "Acme");
        EditEntry(CurrentDatabase(), smith, [](EntryRecord& record) {
            record.address.work.city = "Port Angeles";
            // Not a number that has a country code: the fax program gets it whole.
            record.address.phones[0].SetNumber("front desk", "503");
        });
        const EntryId away = AddAddress(CurrentDatabase(), "Cy", "Smith", "Zenith");
        EditEntry(CurrentDatabase(), away, [](EntryRecord& record) { record.address.work.city = "Salem"; });
    }

    /// The fax program's answers to its steps, one line each, while this program serves them.
    QStringList Read(const QStringList& steps)
    {
        QProcess fax;
        fax.start(PeerProgram("fax-program"), QStringList{bus.Address()} + steps);
        // qWaitFor keeps this program's event loop running so the server can answer. A blocking
        // wait would hold up both sides.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fax.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(fax.exitCode(), 0);
        return QString::fromLatin1(fax.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    PrivateBus bus;
    OXWinFaxDdeServer server{bus.Connect("organizer")};
};

} // namespace

TEST_F(FaxPhonebook, TheFaxProgramSearchesByCityInCompanyOrderAndReadsEachAddress)
{
    // City=port matches Portland and Port Angeles but not Salem, which leaves two records, and
    // Acme sorts before Northwind Mills. Lee's Phone1 is the slot labelled Fax, while Smith's only
    // number, in slot 0, is read as Phone2. SetIndex=5 lies beyond the total of 2 and leaves the
    // index alone.
    const QStringList answers =
        Read({"StartSearch=P", "Sort1=Company", "City=port", "EndSearch=P", "Total", "Index", "FullName", "Phone2",
              "EntireRecord", "Inc", "Phone1", "EntireRecord", "Inc", "SetIndex=5", "Index"});
    EXPECT_THAT(answers,
                testing::ElementsAre("ok", "ok", "ok", "ok", "2|", "1|", "Smith, Bo|", "Office front desk X|",
                                     "|Smith|Bo|Acme|||Port Angeles||||||||front desk X||F|||||||||||||", "2|",
                                     "Fax [1] (503) 5550199 X|",
                                     "Ms.|Lee|Ann|Northwind Mills|||Portland||||||1|503|5550100|31|F|1|503|5550199|||||"
                                     "ann@northwind.example|||||",
                                     "2|", "refused", "2|"));
}

TEST_F(FaxPhonebook, SeekFindsTheFirstNameThatBeginsLikeTheSeekTextAndUnknownTextsAreRefused)
{
    // Tabs part the last name, first name and company of a seek text. An empty first name accepts
    // Bo, the first Smith, and c moves on to Cy, whose missing phone reads as an empty field.
    const QStringList answers = Read({"Total", "StartSearch=X", "StartSearch=P", "EndSearch=P", "Total", "Seek=smith\t",
                                      "FullName", "Seek=Smith\tc", "FullName", "Seek=Jones", "Sort1=Age", "Phone2"});
    EXPECT_THAT(answers, testing::ElementsAre("refused", "refused", "ok", "ok", "3|", "ok", "Smith, Bo|", "ok",
                                              "Smith, Cy|", "refused", "refused", "|"));
}

TEST_F(FaxPhonebook, AnEmptyPartOfTheSeekTextMatchesAFieldThatWasNeverFilledIn)
{
    AddAddress(CurrentDatabase(), "Dee", "Jones");
    AddAddress(CurrentDatabase(), {}, "Young", "Young Farms");
    // Sorted by name, Young comes fifth after Jones, Lee and the two Smiths. Dee has no company,
    // so an empty third part finds her and acme does not.
    const QStringList answers = Read({"StartSearch=P", "EndSearch=P", "Seek=Young\t\tyoung", "Index",
                                      "Seek=jones\tdee\t", "FullName", "Seek=jones\tdee\tacme"});
    EXPECT_THAT(answers, testing::ElementsAre("ok", "ok", "ok", "5|", "ok", "Jones, Dee|", "refused"));
}
