/*
 * Exports the entries of one network database, imports them into a second, empty one and compares
 * what arrives with the originals, for the native format and for text. The fixture stores one
 * entry of each type, with texts that are hard to quote and many fields filled. A test must export
 * and read its originals before MoveToEmptyDatabase, since the program then works on the other
 * database. For the interrupted imports a file is multiplied to more than one batch, so that a
 * cancel or a full disk strikes after some entries are committed and before the rest.
 */
#include "database/exchange/ImportReport.h"
#include "database/exchange/text/ImportMapping.h"
#include "engine/exchange/EntryDifferences.h"
#include "engine/exchange/WriteBatches.h"
#include "engine/sql/SqlConnection.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "scenarios/exchange/ExchangeScenario.h"
#include "support/TestUsers.h"

#include <QCryptographicHash>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

using testing::IsEmpty;

namespace {

constexpr PackedDateTime Day{2026, 4, 2, NoTime};

// Quotes, a comma, a line break and letters beyond ASCII are what a text format has to quote or
// encode. The type's name in front makes each text unique, so the tests can find an entry again by
// its text.
QString Awkward(EntryType type)
{
    return EntryTypeName(type) + " at the \"Café\", 5 €\nsecond line";
}

/// Only what a text file can carry.
void FillFields(EntryRecord& record)
{
    record.customFields[11] = "Größe";
    if (record.type != EntryType::Message)
        record.entryDate = Day;
    switch (record.type) {
    case EntryType::Schedule:
        record.entryDate = Day.WithMinute(Noon);
        record.duration = DurationWord::OfMinutes(90);
        record.alarmMinute = Noon - 15;
        record.advanceNotice = {2, DateUnit::Week};
        break;
    case EntryType::Task:
        // Appears as A2 in the summaries of the Reconcile dialog below.
        record.priority = 12;
        record.finished = true;
        record.finishedOn = Day.StartOfDay();
        record.timing = {.startedOn = Day.WithMinute(Noon), .elapsedExtra = 955};
        break;
    case EntryType::Address:
        record.address.lastName = "O'Neill, \"Jr\"";
        record.address.home.city = "Zürich";
        record.address.emails[3].address = "zoe@example.org";
        record.address.phones[1].SetNumber("+44 (20) 7946-0958 x31", {});
        break;
    case EntryType::PhoneCall:
        // Midnight is minute 0, which must not come back as a date without a time.
        record.entryDate = Day.WithMinute(0);
        record.call.name = "Renée";
        record.call.phone.SetNumber("206-555-0142 x7", {});
        record.callMinutes = 75;
        record.callStatus = 3;
        record.incoming = true;
        break;
    case EntryType::Expense:
        record.expense = {"Tacoma", "Bob", "Site visit", 120, 58};
        record.expenseType = EntryHeader::MileageExpense;
        // Agrees with the two numbers of the expense: 120 times 58 is 6960.
        record.amount = 6960;
        record.submitted = true;
        break;
    case EntryType::Message:
        // This user exists in both databases, since StartOnNew logs in under that name, so the
        // recipient can be found again after the import.
        record.recipients = WhoCatBitSet::OfUser(SupervisorUser);
        [[fallthrough]];
    default:
        record.title = "Déjà vu";
    }
}

/// The file with `copies` new entries like each of its own, and a checksum that fits.
QByteArray Multiplied(const QByteArray& file, int copies)
{
    // The file is taken apart from its ends: the last line is the old checksum and is dropped, the
    // one before holds the names and must stay behind the entries, and the first is kept as the
    // head. The entries in between are replaced by their copies, so two entries and three copies
    // give six entries, not eight.
    QByteArrayList lines = file.trimmed().split('\n');
    lines.removeLast();
    const QByteArray names = lines.takeLast();
    const QByteArrayList entries = lines.mid(1);
    lines = {lines.first()};
    for (int copy = 0; copy < copies; ++copy) {
        for (QByteArray entry : entries) {
            // The 8 is the length of the quoted key with its colon and the opening quote, so this
            // is where the value starts. An entry's line must contain the key, as the position
            // would otherwise point to unrelated text.
            const qsizetype uuid = entry.indexOf("\"uuid\":\"") + 8;
            const QByteArray fresh = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
            // A new identity makes the import take each copy for an entry of its own instead of
            // one that is already there. Old and new value have the same length, so the rest of
            // the line stays as it was.
            lines << entry.replace(uuid, fresh.size(), fresh);
        }
    }
    lines << names;
    QCryptographicHash checksum(QCryptographicHash::Sha256);
    // The checksum covers the head, the entries and the names, without the line breaks between
    // them and without its own line.
    for (const QByteArray& line : std::as_const(lines))
        checksum.addData(line);
    lines << "SHA-256 " + checksum.result().toHex();
    return lines.join('\n') + '\n';
}

// A query that fails counts as 0, so the timers below, which wait for the first entries, just try
// again.
qint64 CountEntries(OXDatabase& database)
{
    return database.Sql().QueryNumber("SELECT count(*) FROM entries").value_or(0);
}

class RoundTripTest : public ExchangeScenario {
protected:
    void SetUp() override
    {
        // A text file has the day of a message, but not its time.
        Clock::Set(TestNow.StartOfDay());
        StartOnNew("first");
        const OXWhoCatItem category = AddWhoCat(CurrentDatabase(), {PersonalCategories, "Crème"});
        for (const EntryType type : AllEntryTypes) {
            AddEntry(CurrentDatabase(), type, Awkward(type), [&](EntryRecord& record) {
                FillFields(record);
                record.categories = category.AsSet();
            });
        }
    }

    void StartOnNew(const QString& name)
    {
        const QString path = CreateDatabase(name, DatabaseKind::Network);
        // The login comes up while the program starts, so it must be scripted before Start.
        script.ExpectDialog("Database Login", [](QDialog& dialog) {
            Choose(dialog, "userName", "Supervisor");
            Type(dialog, "password", SupervisorPassword);
            Click(dialog, "ok");
        });
        ASSERT_TRUE(Start({"-x" + path}));
    }

    // The program is left and started anew, so CurrentDatabase() means the empty database from
    // here on. Ids taken from the first one no longer apply.
    void MoveToEmptyDatabase()
    {
        ASSERT_TRUE(Exit());
        StartOnNew("second");
    }
};

TEST_F(RoundTripTest, AnExportFileCarriesEverythingAndImportsOnlyOnce)
{
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Daily", {}, TestNow);
    ASSERT_OK(ReadEntry(CurrentDatabase(), series).RemoveOccurrence(TestNow.AddDays(2)));
    EditEntry(CurrentDatabase(), series, [](EntryRecord& record) {
        record.attachments = {{"/plans/a.txt"}};
        record.rights.view = Sharing::Everyone;
    });
    ASSERT_OK(CurrentDatabase().LinkEntries(series, StoredRecord(CurrentDatabase(), Awkward(EntryType::Note)).id));
    // Read after the last change to the series, because these records are what the imported ones
    // must equal.
    const std::vector<EntryRecord> originals = StoredRecords(CurrentDatabase());
    Export("Kelvane/Win");

    MoveToEmptyDatabase();
    // An import that stamped entries with its own time, instead of keeping the times in the file,
    // would show up as a difference.
    Clock::Advance(std::chrono::hours(1));
    ImportNative({}, Command::ImportNative, QString("%1 entries were added.").arg(originals.size()));
    ImportNative({}, Command::ImportNative,
                 QString("0 entries were added; %1 were already there.").arg(originals.size()));
    EXPECT_EQ(StoredRecords(CurrentDatabase()).size(), originals.size());
    for (const EntryRecord& original : originals) {
        EntryRecord imported = StoredRecord(CurrentDatabase(), original.text);
        // Each database gives out its own ids, so the id is made equal before the records are
        // compared as a whole.
        imported.id = original.id;
        EXPECT_TRUE(imported == original) << original.text.toStdString();
    }
}

TEST_F(RoundTripTest, ATextFileCarriesEveryOfferedField)
{
    const std::vector<EntryRecord> originals = StoredRecords(CurrentDatabase());
    Export("ASCII", [](QDialog& dialog) {
        for (const EntryType type : AllEntryTypes) {
            Choose(dialog, "orderingType", EntryTypeName(type));
            // Each click moves the first field over to the chosen ones, so the list shrinks until
            // the loop ends. The lists belong to the type chosen above, hence one pass for each
            // type.
            for (QListWidget& omitted = Find<QListWidget>(dialog, "available"); omitted.count() > 0;) {
                omitted.setCurrentRow(0);
                Click(dialog, "choose");
            }
        }
    });
    // The values follow from FillFields: noon less 15 minutes gives the alarm at 11:45 am, and
    // noon plus 90 minutes the end at 1:30 pm. Quotes within a text are doubled.
    const QByteArray schedule =
        R"("Schedule","4/2/2026","11:45 am","2 Weeks","12:00 pm","1:30 pm","Schedule at the "")";
    EXPECT_TRUE(ReadFile(file)->startsWith("\xEF\xBB\xBF" + schedule));

    MoveToEmptyDatabase();
    // Remembered before the command runs, so that the dialog starts with the columns in the order
    // of the file. As no type is given, it comes up with "mixed", for a file whose lines are of
    // several types.
    ImportMapping{.type = std::nullopt, .columns = LoadFieldOrders(CurrentDatabase())}.Remember(file);
    script.ExpectDialog("Delimiter Type", [](QDialog& dialog) { Click(dialog, "ok"); });
    script.ExpectDialog("Importing from ASCII", [&](QDialog& dialog) {
        EXPECT_TRUE(Find<QRadioButton>(dialog, "mixed").isChecked());
        script.ExpectMessage(QString("%1 entries were added.").arg(originals.size()));
        Click(dialog, "ok");
    });
    Trigger(Command::ImportAscii);

    EXPECT_EQ(StoredRecords(CurrentDatabase()).size(), originals.size());
    for (const EntryRecord& original : originals) {
        // Compares by EntryDifferences, not by equality as for the native format, since a text
        // file cannot carry everything that a record holds.
        EXPECT_THAT(EntryDifferences(CurrentDatabase(), original, StoredRecord(CurrentDatabase(), original.text)),
                    IsEmpty())
            << original.text.toStdString();
    }
}

TEST_F(RoundTripTest, CancelDuringAnImportKeepsWhatCameInAndTheRestFollowsLater)
{
    Export("Kelvane/Win");
    // A batch and a half, so that the import stops between two of them.
    constexpr int Copies = WriteBatches::RecordsPerBatch * 3 / 2 / static_cast<int>(std::size(AllEntryTypes));
    ASSERT_OK(WriteFile(file, Multiplied(*ReadFile(file), Copies)));
    const qint64 inFile = Copies * static_cast<qint64>(std::size(AllEntryTypes));

    MoveToEmptyDatabase();
    script.ExpectDialog("Import", [&](QDialog& dialog) {
        Type(dialog, "file", file);
        // The first entries are in: the user presses Cancel, which the import notices at its next step.
        auto* user = new QTimer(&dialog);
        // The timer fires whenever the running import lets events through, and does nothing until
        // a first batch is committed.
        QObject::connect(user, &QTimer::timeout, &dialog, [&dialog, user] {
            if (CountEntries(CurrentDatabase()) == 0)
                return;
            // Stopped first, because taking the picture and clicking may handle events, which
            // could start this step a second time.
            user->stop();
            SavePicture(dialog, "import-native-running");
            EXPECT_FALSE(Find(dialog, "ok").isEnabled());
            Click(dialog, "cancel");
        });
        user->start(0);
        Click(dialog, "ok");
    });
    Trigger(Command::ImportNative);
    const qint64 cameIn = CountEntries(CurrentDatabase());
    EXPECT_GT(cameIn, 0);
    EXPECT_LT(cameIn, inFile);

    // The entries from before the cancel are recognized and not added twice, so the two numbers
    // add up to those in the file.
    ImportNative({}, Command::ImportNative,
                 QString("%1 entries were added; %2 were already there.").arg(inFile - cameIn).arg(cameIn));
    EXPECT_EQ(CountEntries(CurrentDatabase()), inFile);
}

TEST_F(RoundTripTest, AFullDiskSaysHowManyEntriesCameInAndTheRetryAddsTheRest)
{
    Export("Kelvane/Win");
    // Multiplying before dividing keeps the half batch, and the last division rounds down to whole
    // copies. If a batch held 1000 entries and there were 8 types, 1500 / 8 would give 187 copies,
    // or 1496 entries: more than one batch and fewer than two.
    constexpr int Copies = WriteBatches::RecordsPerBatch * 3 / 2 / static_cast<int>(std::size(AllEntryTypes));
    ASSERT_OK(WriteFile(file, Multiplied(*ReadFile(file), Copies)));
    const qint64 inFile = Copies * static_cast<qint64>(std::size(AllEntryTypes));

    MoveToEmptyDatabase();
    QString told;
    script.ExpectDialog("Import", [&](QDialog& dialog) {
        Type(dialog, "file", file);
        // Once the first batch is in, the file may grow no more.
        auto* disk = new QTimer(&dialog);
        QObject::connect(disk, &QTimer::timeout, &dialog, [disk] {
            if (CountEntries(CurrentDatabase()) == 0)
                return;
            disk->stop();
            // With the maximum set to the present number of pages, SQLite reports a full database
            // as soon as it needs another page. The maximum belongs to the connection, so it has
            // to be set on the one that the import uses.
            const qint64 pages = CurrentDatabase().Sql().QueryNumber("PRAGMA page_count").value_or(0);
            EXPECT_OK(CurrentDatabase().Sql().ExecuteScript(
                QString("PRAGMA max_page_count = %1").arg(pages).toUtf8().constData()));
        });
        disk->start(0);
        // How many entries came in is known only after the run, so the text is kept here and
        // compared below.
        script.ExpectMessageBox("Unable to import entries.", [&](QMessageBox& box) {
            told = box.text();
            box.accept();
        });
        Click(dialog, "ok");
    });
    Trigger(Command::ImportNative);
    // The batches committed before the failure, which the message counts.
    const qint64 cameIn = CountEntries(CurrentDatabase());
    EXPECT_GT(cameIn, 0);
    EXPECT_LT(cameIn, inFile);
    EXPECT_EQ(told, QString("Unable to import entries.\n%1 entries were added before the failure, and stay in the "
                            "database.\nImporting the file again adds only the entries that are not there yet.\n\n"
                            "The disk is full. (Error 122)")
                        .arg(cameIn));

    // Lifts the limit again, since the retry needs room for the rest.
    ASSERT_OK(CurrentDatabase().Sql().ExecuteScript("PRAGMA max_page_count = 1073741823"));
    ImportNative({}, Command::ImportNative,
                 QString("%1 entries were added; %2 were already there.").arg(inFile - cameIn).arg(cameIn));
}

TEST_F(RoundTripTest, AFullDiskDuringATextImportSaysHowManyEntriesCameInAndThatARetryAddsThemAgain)
{
    Export("ASCII");
    constexpr QByteArrayView Bom = "\xEF\xBB\xBF";
    // The byte order mark belongs only at the start of a file. It is cut off before the records
    // are repeated and put back once in front of them.
    const QByteArray records = ReadFile(file)->mid(Bom.size());
    constexpr int Copies = WriteBatches::RecordsPerBatch * 3 / 2 / static_cast<int>(std::size(AllEntryTypes));
    ASSERT_OK(WriteFile(file, Bom.toByteArray() + records.repeated(Copies)));
    const qint64 inFile = Copies * static_cast<qint64>(std::size(AllEntryTypes));
    // Runs twice: first to measure how much room the file takes, then to run out of room. `expect`
    // is called while the dialog is open, just before the click that starts the import.
    const auto import = [&](const std::function<void()>& expect) {
        ImportMapping{.type = std::nullopt, .columns = LoadFieldOrders(CurrentDatabase())}.Remember(file);
        script.ExpectDialog("Delimiter Type", [](QDialog& dialog) { Click(dialog, "ok"); });
        script.ExpectDialog("Importing from ASCII", [&](QDialog& dialog) {
            expect();
            Click(dialog, "ok");
        });
        Trigger(Command::ImportAscii);
    };
    // Asks whichever database is current at the time of the call, so the same function serves
    // before and after the move.
    const auto pages = [] { return CurrentDatabase().Sql().QueryNumber("PRAGMA page_count").value_or(0); };

    // The whole file takes so many pages here; four fifths of them hold the first batch, and not the second.
    const qint64 before = pages();
    import([&] { script.ExpectMessage(QString("%1 entries were added.").arg(inFile));
});
// The file holds about one and a half batches, so the first takes about two thirds of the pages.
// If the whole file took 300 pages, the first batch would need some 200 and fit into the 240
// allowed here, while the second would not.
const qint64 room = (pages() - before) * 4 / 5;

MoveToEmptyDatabase();
// The room is added to the pages that the empty database has already.
ASSERT_OK(CurrentDatabase().Sql().ExecuteScript(
    QString("PRAGMA max_page_count = %1").arg(pages() + room).toUtf8().constData()));
QString told;
    import([&] {
        script.ExpectMessageBox("Unable to import entries.", [&](QMessageBox& box) {
            told = box.text();
    box.accept();
    } // namespace
);
});
const qint64 cameIn = CountEntries(CurrentDatabase());
EXPECT_GT(cameIn, 0);
EXPECT_LT(cameIn, inFile);
// Unlike the native import, this one cannot tell which entries it has added before, so the message
// warns that they would be doubled.
EXPECT_EQ(told, QString("Unable to import entries.\n%1 entries were added before the failure, and stay in the "
                        "database.\nImporting the same file again would add them a second time.\n\n"
                        "The disk is full. (Error 122)")
                    .arg(cameIn));
}

TEST_F(RoundTripTest, TheUserIsAskedAboutUnknownUsersAndDifferentVersions)
{
    AddUser(CurrentDatabase(), "Ann");
    {
        // The block ends Ann's own connection before the export begins. Everyone may view the
        // entry, as it is the Supervisor who exports it.
        TestDatabase ann(CurrentDatabase().Path(), "Ann");
        AddEntry(ann, EntryType::Note, "Ann's", [](EntryRecord& record) { record.rights.view = Sharing::Everyone; });
    }
    Export("Kelvane/Win");
    MoveToEmptyDatabase();
    ImportNative([&] {
        script.ExpectDialog("Unknown User Name", [](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "notice"), "The user named 'Ann' is not a member of this database.");
            SavePicture(dialog, "import-unknown-user");
            Click(dialog, "ok");
        });
    });
    // Confirming the notice has brought Ann into this database, and the entry still belongs to
    // her.
    EXPECT_EQ(CurrentDatabase().Users().GetName(StoredRecord(CurrentDatabase(), "Ann's").rights.owner), "Ann");

    // These two entries now differ from their versions in the file, so the next import has to ask
    // about each, the task first.
    for (const EntryType type : {EntryType::Task, EntryType::Address}) {
        EditEntry(CurrentDatabase(), StoredRecord(CurrentDatabase(), Awkward(type)).id, [](EntryRecord& record) {
            record.text = "Changed";
            record.ClearDate();
        });
    }
    ImportNative(
        [&] {
            script.ExpectDialog("Reconcile", [](QDialog& dialog) {
                EXPECT_EQ(TextOf(dialog, "differences"), "Date, Text");
                EXPECT_EQ(TextOf(dialog, "existingSummary"), "Task: Priority A2 (Supervisor)");
                EXPECT_EQ(TextOf(dialog, "incomingSummary"), "Task: 4/2/2026 - Priority A2 (Supervisor)");
                Click(dialog, "keepIncoming");
            });
            script.ExpectDialog("Reconcile", [](QDialog& dialog) {
                SavePicture(dialog, "import-reconcile");
                Click(dialog, "cancel");
            });
        },
        Command::ImportNative, "");
    // The task took the incoming text, while the cancel left the address as it was, so the address
    // is the one entry still called Changed.
    EXPECT_EQ(StoredRecord(CurrentDatabase(), "Changed").type, EntryType::Address);

    // The last line takes 73 bytes: 8 for its label, 64 hexadecimal digits and a line break.
    // Cutting 200 removes it and part of what stands before it.
    ASSERT_OK(WriteFile(file, ReadFile(file)->chopped(200)));
    ImportNative([&] { script.ExpectMessage("Export file is corrupted or missing."); }, Command::ImportNative, "");
}

TEST_F(RoundTripTest, AnUnreadableImportNameIsCorrectedInPlace)
{
    script.ExpectDialog("Import", [&](QDialog& dialog) {
        QWidget& field = Find(dialog, "file");
        EXPECT_EQ(dialog.focusWidget(), &field);
        Type(dialog, "file", TestPath("missing.exp"));
        script.ExpectMessage(text::UnableToOpenImportFile);
        Click(dialog, "ok");
        // The failed attempt leaves the dialog open with the focus back in the field, so the name
        // can be corrected right there.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &field);
        Click(dialog, "cancel");
    });
    Trigger(Command::ImportNative);
    // Shows that the expected message really came, as no scripted step is left over.
    EXPECT_TRUE(script.IsFinished());
}

} // namespace
