/*
 * Runs the export dialog on a database of four entries and checks which of them reach the file,
 * which are deleted and what is handed to the mail program. The fixture stores the entries while
 * it moves the clock, so that the choices by date have something to tell apart, and keeps their
 * texts as the measure for both the file and the database. A test scripts the dialogs and answers
 * first and then triggers the command, which meets them on its way.
 */
#include "database/exchange/text/FieldOrders.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "scenarios/exchange/ExchangeScenario.h"
#include "shell/Services.h"

#include <QListWidget>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

using testing::ElementsAre;

namespace {

// An attachment is noted only on the external path. Silent sending fails and leaves no trace, so a
// test that finds an attachment also knows which way it took.
struct RecordingMail : MailProgram {
    QStringList attachments;

    Result SendExternalMail(EntryType, const QStringList&, const QString&, const QString& attachment) override
    {
        attachments << attachment;
        return Result::Ok;
    }
    Result SendSilently(EntryType, const QStringList&, const QString&, const QString&) override
    {
        return Result::Failed;
    }
};

/// While it lives, no file can grow beyond a small size.
class FullDisk {
public:
    // In bytes, and also the length of the title that a test below gives to an entry: that title
    // alone uses up the room, so no file that holds it can be finished.
    static constexpr int Room = 4000;

    // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again,
    // so lowering that too would keep the destructor from restoring the old state.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit small{Room, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is lifted before the handler returns. In the other order, a write in between could
    // still raise the signal, whose default effect is to end the process.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    // With the signal ignored, a write past the limit fails with an error that the program can
    // report. As an initializer this takes effect before the constructor's body sets the limit.
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

class ExportTest : public ExchangeScenario {
protected:
    void SetUp() override
    {
        ExchangeScenario::SetUp();
        past = AddSchedule(CurrentDatabase(), "Past", TestNow.AddDays(-1));
        AddSeries(CurrentDatabase(), EntryType::Schedule, "Series", {}, TestNow.AddDays(-9));
        // What is stored from here on counts as modified a day later than Past and Series, which
        // is what the choice by day of modification separates.
        Clock::Set(TestNow.AddDays(1));
        today = AddSchedule(CurrentDatabase(), "Today", TestNow);
        AddEntry(CurrentDatabase(), EntryType::Note, "Undated");
        everything = StoredTexts(CurrentDatabase());
    }

    // A text counts as exported if its UTF-8 bytes occur anywhere in the file. The result follows
    // the order of `everything`, not that of the file, and the file must exist.
    QStringList ExportedTexts() const
    {
        QStringList texts = everything;
        texts.removeIf([&](const QString& text) { return !ReadFile(file)->contains(text.toUtf8()); });
        return texts;
    }

    EntryId past = NoEntry;
    EntryId today = NoEntry;
    QStringList everything;
};

TEST_F(ExportTest, OldEntriesAreArchivedAndComeBackWithTheirLinks)
{
    ASSERT_OK(CurrentDatabase().LinkEntries(past, today));
    Export(
        "Archive",
        [](QDialog& dialog) {
            // Under "All" the run ignores the dates, so no change of format may offer them.
            Choose(dialog, "formats", "IntelliLink");
            Choose(dialog, "formats", "Archive");
            EXPECT_FALSE(Find(dialog, "datedBefore").isEnabled());
            EXPECT_FALSE(Find(dialog, "selected").isEnabled());
            Click(dialog, "allInSearch");
            Type(dialog, "datedBeforeDate", "3/11/2026");
            Click(dialog, "exportAndDelete");
        },
        "2 entries were exported");
    // Series began nine days back, so it is exported with Past, but only Past leaves the database.
    // That is why the import below adds one entry and finds the other already there.
    EXPECT_THAT(ExportedTexts(), ElementsAre("Past", "Series"));
    EXPECT_THAT(StoredTexts(CurrentDatabase()), ElementsAre("Series", "Today", "Undated"));

    ImportNative({}, Command::ImportArchive, "1 entry was added; 1 was already there.");
    EXPECT_THAT(StoredTexts(CurrentDatabase()), testing::UnorderedElementsAreArray(everything));
    EXPECT_THAT(CurrentDatabase().LinkedEntries(today), ElementsAre(StoredRecord(CurrentDatabase(), "Past").id));
}

TEST_F(ExportTest, TheSelectionOrTheDayOfModificationChoosesTheEntries)
{
    Export(
        "ASCII",
        [](QDialog& dialog) {
            Click(dialog, "allInSearch");
            // No day is typed, so the preset one must leave out Past and Series and still take in
            // Today and Undated.
            Click(dialog, "modifiedSince");
        },
        "2 entries were exported");
    EXPECT_THAT(ExportedTexts(), ElementsAre("Today", "Undated"));

    // With the earlier file gone, the last check of this test can show that deleting alone writes
    // none.
    ASSERT_TRUE(QFile::remove(file));
    Select({today});
    Export(
        "Archive",
        [](QDialog& dialog) {
            Click(dialog, "selected");
            Click(dialog, "deleteOnly");
            EXPECT_FALSE(Find(dialog, "browse").isEnabled());
        },
        "");
    EXPECT_THAT(StoredTexts(CurrentDatabase()), ElementsAre("Past", "Series", "Undated"));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ExportTest, NothingIsDeletedOrMailedUnlessTheFileWasFinished)
{
    RecordingMail mail;
    EditEntry(CurrentDatabase(), past, [](EntryRecord& record) { record.title.fill(u'x', FullDisk::Room); });
    ASSERT_OK(WriteFile(file, "earlier"));
    std::optional<FullDisk> fullDisk;
    const DialogScript::Step mishaps[] = {
        [&](QDialog&) { script.ExpectMessage("File entries.exp already exists.", Answer::No); },
        [&](QDialog& dialog) {
            script.ExpectMessage("already exists", Answer::Yes);
            // This step runs before Export clicks ok, so a direct click would cancel too early.
            // The timer waits until events are handled again, which is after that click.
            QTimer::singleShot(0, &dialog, [&dialog] { Click(dialog, "cancel"); });
        },
        [&](QDialog&) {
            script.ExpectMessage("already exists", Answer::Yes);
            script.ExpectMessage("Unable to export entries.");
            fullDisk.emplace();
        },
    };
    for (const DialogScript::Step& mishap : mishaps) {
        Export(
            "Archive",
            [&](QDialog& dialog) {
                Click(dialog, "exportAndDelete");
                mishap(dialog);
            },
            "");
        // Does nothing after the first two mishaps. After the third, the limit must be gone before
        // the program has to write anything else.
        fullDisk.reset();
        Export("E-Mail", mishap, "");
        fullDisk.reset();
    }
    EXPECT_EQ(StoredTexts(CurrentDatabase()), everything);
    EXPECT_EQ(*ReadFile(file), "earlier");
    EXPECT_THAT(mail.attachments, testing::IsEmpty());

    Export(
        "Archive",
        [&](QDialog& dialog) {
            // The choice to delete is made under Archive and must not carry over to E-Mail: the
            // file is written and attached, and all entries stay.
            Click(dialog, "deleteOnly");
            Choose(dialog, "formats", "E-Mail");
            EXPECT_EQ(TextOf(dialog, "ok"), "Next");
            script.ExpectMessage("already exists", Answer::Yes);
        },
        "");
    EXPECT_THAT(mail.attachments, ElementsAre(file));
    EXPECT_EQ(ExportedTexts(), everything);
    EXPECT_EQ(StoredTexts(CurrentDatabase()), everything);
}

TEST_F(ExportTest, ANameTypedWithoutExtensionGetsTheOneOfItsFormat)
{
    const std::pair<QString, QString> cases[] = {{"Kelvane/Win", "plain.exp"}, {"ASCII", "plain.asc"}};
    for (const auto& [format, written] : cases) {
        Export(
            format, [](QDialog& dialog) { Type(dialog, "file", TestPath("plain")); },
            "were exported to " + TestPath(written));
        EXPECT_TRUE(QFile::exists(TestPath(written))) << written.toStdString();
    }
    EXPECT_FALSE(QFile::exists(TestPath("plain")));
}

TEST_F(ExportTest, FieldOrdersAndTheFileNameSurviveExportsInOtherFormats)
{
    Export("Kelvane/Win");
    EXPECT_EQ(LoadFieldOrders(CurrentDatabase()), DefaultFieldOrders());
    Export("ASCII", [&](QDialog& dialog) {
        Choose(dialog, "chosen", "Type");
        Click(dialog, "giveBack");
        script.ExpectMessage("already exists", Answer::Yes);
    });
    Export("Archive", [&](QDialog&) { script.ExpectMessage("already exists", Answer::Yes); });

    script.ExpectDialog("Export", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "file"), file);
        Choose(dialog, "formats", "ASCII");
        // Type was given back in the ASCII export, so Date has moved up to the first place, and
        // the Archive export in between has not undone that.
        EXPECT_EQ(Find<QListWidget>(dialog, "chosen").item(0)->text(), "Date");
        Type(dialog, "file", TestPath("missing/entries.asc"));
        script.ExpectMessage("Path or drive for export file does not exist");
        Click(dialog, "ok");
        Click(dialog, "cancel");
    });
    Trigger(Command::Export);
}

} // namespace
