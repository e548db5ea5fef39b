/*
 * Sends entries and the names they use from one database to another as export bytes and checks
 * what arrives, what is asked and what is refused. The fixture holds a source, a target and
 * scripted answers; Import runs the engine and keeps its counts for the test to inspect. Sound
 * files come from the real exporter, while faulty ones are made by changing bytes, by writing
 * impossible records, or by framing hand-made lines with a checksum that fits. The last test turns
 * to archiving, where exported entries are deleted from the source afterwards.
 */
#include "engine/exchange/ExportedEntry.h"
#include "engine/exchange/KVDBNativeExport.h"
#include "engine/exchange/KVImportEngine.h"
#include "engine/sql/SqlConnection.h"
#include "support/StoredEntries.h"
#include "support/TestUsers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands in for the user during an import. Both kinds of question go into one list in the order
// asked, and the list grows over several imports until a test clears it.
struct Answers : OXImportUIFunctor {
    ReconcileAnswer reconcile = ReconcileAnswer::Existing;
    UnknownUserChoice unknownUser = UnknownUserChoice::Skip;
    QStringList asked;

    ReconcileAnswer Reconcile(const OXEntry& existing, const OXEntry&, const QStringList& differences) override
    {
        // A user may take any length of time to answer, so the engine must not hold a transaction
        // open while it asks.
        EXPECT_FALSE(existing.Database().Sql().InTransaction());
        asked << differences.join(", ");
        return reconcile;
    }

    UnknownUserChoice AskUnknownUser(const QString& name, bool) override
    {
        asked << name;
        return unknownUser;
    }
};

// Hands a temporary file to the writer and returns its bytes. The position is set back to the
// start because writing leaves it at the end, where readAll would find nothing.
QByteArray Written(const std::function<void(QFileDevice&)>& write)
{
    QTemporaryFile file(TestPath("export"));
    EXPECT_TRUE(file.open());
    write(file);
    file.seek(0);
    return file.readAll();
}

// By default only the names that the entries need are written; ExportedNames::All adds the unused
// ones as well.
QByteArray Exported(OXDatabase& database, const OXEntrySet& ids, ExportedNames names = ExportedNames::OfTheEntries)
{
    return Written([&](QFileDevice& file) {
        EXPECT_OK(KVDBNativeExport(database, file).WriteEntries(ids, names, NoFeedback()).Status());
    });
}

/// An export file around these lines, with the checksum that fits them, as a program that means harm can write.
QByteArray Framed(const QByteArrayList& entries, const QByteArray& names)
{
    const QByteArrayList lines = QByteArrayList{"Kelvane Organizer export 1"} + entries + QByteArrayList{names};
    QCryptographicHash checksum(QCryptographicHash::Sha256);
    // The line breaks are not part of the checksum: only the contents of the lines are added, and
    // join puts the breaks in afterwards.
    for (const QByteArray& line : lines)
        checksum.addData(line);
    return (lines + QByteArrayList{"SHA-256 " + checksum.result().toHex()}).join('\n');
}

QByteArray Json(const QJsonObject& object)
{
    // The compact form contains no line breaks, which matters because each entry and the name
    // directory must fit on one line of the file.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

class ImportEngineTest : public testing::Test {
protected:
    Result Import(OXDatabase& database, const QByteArray& file)
    {
        KVImportEngine importer(database, answers);
        const Result result = importer.Import(file, NoFeedback());
        // The importer ends with this function, so its counts are copied out first, and that
        // happens after a failed import too.
        omissions = importer.Omissions();
        matches = importer.Matches();
        return result;
    }

    static QString Names(OXDatabase& database, const QString& text, AssignmentText which)
    {
        return database.WhoCat().FormatAssignment(StoredRecord(database, text), which);
    }

    TestDatabase source{DatabaseKind::Network, "source"};
    TestDatabase target{DatabaseKind::Network, "target"};
    Answers answers;
    ImportOmissions omissions;
    ImportMatches matches;
};

TEST_F(ImportEngineTest, NamesAreMatchedByNameAndOnlyThoseAskedForTravel)
{
    // "Other" and Zoe take up slots in the target before the matching names are added, so an
    // import that copied slot numbers instead of matching names would pick the wrong item or user.
    AddWhoCat(target, {SharedCategories, "Other"});
    AddWhoCat(target, {PersonalCategories, "CLIENTS"});
    AddUser(target, "Zoe");
    const int annThere = AddUser(target, "Ann");
    const int annHere = AddUser(source, "Ann");
    const OXWhoCatItem clients = AddWhoCat(source, {SharedCategories, "Clients"});
    const OXWhoCatItem golf = AddWhoCat(source, {PersonalCategories, "Golf"});
    // The entry is filed under Sports and not under Golf itself, so Golf can only reach the target
    // as a member of the group.
    const OXWhoCatItem sports =
        AddWhoCat(source, {.kind = PersonalCategories.Partner(), .name = "Sports", .membership = golf.AsSet()});
    AddWhoCat(source, {SharedCategories, "Unused"});
    const EntryId id = AddEntry(source, EntryType::Task, "Call", [&](EntryRecord& record) {
        record.categories = clients.AsSet() | sports.AsSet();
        record.assignees = record.rights.viewUsers = WhoCatBitSet::OfUser(annHere);
        record.rights.view = Sharing::Shared;
    });

    ASSERT_OK(Import(target, Exported(source, {id})));
    const KVWhoCatMgr& whoCat = target.WhoCat();
    const EntryRecord imported = StoredRecord(target, "Call");
    // "Clients" was shared in the source and matches the target's personal "CLIENTS" without
    // regard to case or kind. The target's spelling stays.
    EXPECT_EQ(Names(target, "Call", AssignmentText::Categories), "Sports, CLIENTS");
    EXPECT_EQ(imported.assignees, WhoCatBitSet::OfUser(annThere));
    EXPECT_EQ(imported.rights.viewUsers, WhoCatBitSet::OfUser(annThere));
    EXPECT_EQ(whoCat.MembersOf(WhoCatFamily::Categories, imported.categories),
              whoCat.FindItem(PersonalCategories, "Golf").value().AsSet());
    EXPECT_FALSE(whoCat.FindItem(SharedCategories, "Unused"));

    // The entry is already there unchanged, so this second import brings only the unused name: no
    // second "Call" and no question.
    ASSERT_OK(Import(target, Exported(source, {id}, ExportedNames::All)));
    EXPECT_TRUE(whoCat.FindItem(SharedCategories, "Unused"));
    EXPECT_THAT(StoredTexts(target), ElementsAre("Call"));
    EXPECT_THAT(answers.asked, IsEmpty());
}

TEST_F(ImportEngineTest, AnUnknownUsersEntriesAreSkippedAssignedOrGivenTheirUser)
{
    AddUser(source, "Ann");
    TestDatabase ann(source.Path(), "Ann");
    const OXWhoCatItem golf = AddWhoCat(ann, {PersonalCategories, "Golf"});
    const EntryId task = AddEntry(ann, EntryType::Task, "Tee", [&](EntryRecord& r) { r.categories = golf.AsSet(); });
    ASSERT_OK(ann.LinkEntries(task, AddEntry(ann, EntryType::Note, "Score")));
    const QByteArray file = Exported(ann, StoredIds(ann));

    ASSERT_OK(Import(target, file));
    // The file holds two entries of Ann's, but her name is asked about only once.
    EXPECT_THAT(answers.asked, ElementsAre("Ann"));
    EXPECT_THAT(StoredTexts(target), IsEmpty());

    answers.unknownUser = UnknownUserChoice::AssignToCurrentUser;
    TestDatabase single(DatabaseKind::SingleUser, "single");
    ASSERT_OK(Import(single, file));
    // A single-user database has no Ann, so the task is assigned to the user who runs the import.
    EXPECT_EQ(StoredRecord(single, "Tee").assignees, single.Users().Record().OwnAssignee());

    answers.unknownUser = UnknownUserChoice::Add;
    ASSERT_OK(Import(target, file));
    TestDatabase annThere(target.Path(), "Ann");
    // Here an empty list means hidden, not skipped: the entries now belong to the newly added Ann,
    // and her own connection finds them below.
    EXPECT_THAT(StoredTexts(target), IsEmpty());
    EXPECT_EQ(Names(annThere, "Tee", AssignmentText::Categories), "Golf");
    EXPECT_TRUE(StoredRecord(annThere, "Tee").linked);
}

TEST_F(ImportEngineTest, EachAnswerToADifferenceIsCarriedOut)
{
    const EntryId id = AddEntry(source, EntryType::Task, "Old");
    // This first import gives the target a copy of the entry, which the edited one can then be
    // matched with.
    ASSERT_OK(Import(target, Exported(source, {id})));
    const OXWhoCatItem golf = AddWhoCat(source, {PersonalCategories, "Golf"});
    EditEntry(source, id, [&](EntryRecord& record) {
        record.text = "New";
        record.categories = golf.AsSet();
        record.MoveToDay(TestNow);
    });
    const QByteArray file = Exported(source, {id});

    answers.reconcile = ReconcileAnswer::Cancel;
    EXPECT_EQ(Import(target, file), Result::Cancelled);
    // The differences are listed in a fixed order and not in the order of the edits, which began
    // with the text.
    EXPECT_THAT(answers.asked, ElementsAre("Date, Category, Text"));
    // The cases build on each other in one target. Existing leaves "Old", Both puts "New" beside
    // it, and Incoming then replaces "Old", which gives "New" twice. Changing their order would
    // change the expected texts. Both counts as neither kept nor replaced.
    const std::tuple<ReconcileAnswer, QStringList, ImportMatches> cases[] = {
        {ReconcileAnswer::Existing, {"Old"}, {.kept = 1}},
        {ReconcileAnswer::Both, {"Old", "New"}, {}},
        {ReconcileAnswer::Incoming, {"New", "New"}, {.replaced = 1}}};
    for (const auto& [answer, texts, matched] : cases) {
        answers.reconcile = answer;
        ASSERT_OK(Import(target, file));
        EXPECT_EQ(StoredTexts(target), texts);
        EXPECT_TRUE(matches == matched) << "kept " << matches.kept << ", replaced " << matches.replaced;
    }
    answers.asked.clear();
    // After Incoming the stored entry equals the one in the file, so nothing is asked and it
    // counts as unchanged.
    ASSERT_OK(Import(target, file));
    EXPECT_THAT(answers.asked, IsEmpty());
    EXPECT_TRUE(matches == ImportMatches{.unchanged = 1});
}

TEST_F(ImportEngineTest, WhatAUserMayNotViewIsNeitherExportedNorShownNorReplaced)
{
    AddUser(source, "Ann");
    TestDatabase ann(source.Path(), "Ann");
    const EntryId secret = AddEntry(source, EntryType::Note, "Secret");
    // The export itself must still succeed, as Exported checks; the note is merely left out of it.
    EXPECT_FALSE(Exported(ann, {secret}).contains("Secret"));

    const QByteArray file = Exported(source, {secret});
    // Makes the stored note differ from the file. For an entry Ann may view this would raise a
    // question, and the answer Incoming would overwrite it, so a missing check would show in
    // either way.
    EditEntry(source, secret, [](EntryRecord& record) { record.text = "More secret"; });
    answers.reconcile = ReconcileAnswer::Incoming;
    ASSERT_OK(Import(ann, file));
    // Even the question would tell Ann that the note exists and how it differs, so the refusal
    // must come before it and show only in the count.
    EXPECT_THAT(answers.asked, IsEmpty());
    EXPECT_EQ(omissions.refused, 1);
    EXPECT_THAT(StoredTexts(source), ElementsAre("More secret"));
}

TEST_F(ImportEngineTest, AFileThatIsCutChangedOrHoldsImpossibleValuesChangesNothing)
{
    const EntryRecord sound = ReadEntry(source, AddEntry(source, EntryType::Task, "Sound")).Record();
    const QByteArray file = Exported(source, {sound.id});
    for (qsizetype position = 0; position < file.size() - 1; ++position) {
        QByteArray changed = file;
        // Flips the lowest bit, which turns the leading "K" (75) into "J" (74). A changed byte may
        // fail in more than one way, so only success is ruled out, while a cut file must be
        // reported as damaged, down to the empty one at position 0.
        changed[position] = static_cast<char>(changed[position] ^ 1);
        ASSERT_NE(Import(target, changed), Result::Ok) << position;
        ASSERT_EQ(Import(target, file.first(position)), Result::Damaged) << position;
    }
    // The checksum no longer fits this text either, so the result shows that the version is judged
    // first. A file from a newer program is thus not mistaken for a broken one.
    EXPECT_EQ(Import(target, QByteArray(file).replace("export 1", "export 2")), Result::NewerVersion);

    const RecordEdit faults[] = {
        [](EntryRecord& record) { record.type = static_cast<EntryType>(2); },
        [](EntryRecord& record) { record.entryDate = PackedDateTime(2026, 2, 31); },
        [](EntryRecord& record) { record.alarmMinute = -5; },
        [](EntryRecord& record) { record.expenseType = 99; },
        [](EntryRecord& record) { record.uuid = {}; },
    };
    for (const RecordEdit& fault : faults) {
        ExportedEntry faulty{sound};
        fault(faulty.record);
        const auto write = [&](QFileDevice& device) {
            OXExportFile out(device);
            EXPECT_OK(out.Begin());
            // A sound entry goes ahead of the faulty one, so the empty target at the end proves
            // that a late fault also keeps back what was read before it.
            EXPECT_OK(out.Add({sound}));
            EXPECT_OK(out.Add(faulty));
            EXPECT_OK(out.Finish(NameDirectory::Of(source)));
        };
        EXPECT_EQ(Import(target, Written(write)), Result::Damaged);
    }
    EXPECT_THAT(StoredTexts(target), IsEmpty());
}

TEST_F(ImportEngineTest, AHostileFileWithAFittingChecksumIsRefusedOrTamedButNeverTrusted)
{
    const OXWhoCatItem golf = AddWhoCat(source, {PersonalCategories, "Golf"});
    const EntryId id = AddEntry(source, EntryType::Task, "Sound", [&](EntryRecord& r) { r.categories = golf.AsSet(); });
    const QByteArrayList lines = Exported(source, {id}).split('\n');
    const QJsonObject entry = QJsonDocument::fromJson(lines[1]).object();
    const QJsonObject names = QJsonDocument::fromJson(lines[2]).object();
    // Takes the object by value, so the sound original stays as it is and calls can be nested to
    // put several faults into one entry.
    const auto changed = [](QJsonObject object, const QString& key, const QJsonValue& value) {
        object[key] = value;
        return object;
    };
    QJsonObject strangeItem = names["items"].toArray().first().toObject();
    strangeItem["slot"] = -7;
    strangeItem["members"] = "zz";
    // One slot lies below zero and the other, 1 << 30 or 1073741824, far beyond a table's end.
    // Used as an index, either would reach outside the table.
    const QJsonObject strangeNames =
        changed(names, "items", QJsonArray{strangeItem, changed(strangeItem, "slot", 1 << 30)});

    // Faults in the structure of the file or in a checked value such as the priority refuse the
    // whole file. Bad extra fields, days off, links, owner or slots are dropped or replaced, and
    // the entry is still stored.
    const struct {
        const char* fault;
        QByteArrayList entries;
        QByteArray names;
        Result expected;
    } cases[] = {
        {"no entry at all", {"[1, 2]"}, Json(names), Result::Damaged},
        {"names that are no object", {Json(entry)}, "\"names\"", Result::Damaged},
        {"a priority out of range", {Json(changed(entry, "priority", 300))}, Json(names), Result::Damaged},
        {"fields that are no object", {Json(changed(entry, "fields", "x"))}, Json(names), Result::Ok},
        {"impossible days off, links and owner",
         {Json(changed(changed(changed(entry, "exceptions", QJsonArray{"2026-02-31", 5}), "links",
                               QJsonArray{"nonsense", entry["uuid"]}),
                       "owner", -40))},
         Json(names),
         Result::Ok},
        {"items in slots that no table has", {Json(entry)}, Json(strangeNames), Result::Ok},
    };
    int run = 0;
    for (const auto& [fault, entries, directory, expected] : cases) {
        // Each case has its own database, because an entry stored by an earlier case would be
        // matched and spoil the count of 1 or 0.
        TestDatabase fresh(DatabaseKind::Network, QString("fresh%1").arg(++run));
        EXPECT_EQ(Import(fresh, Framed(entries, directory)), expected) << fault;
        EXPECT_EQ(StoredTexts(fresh).size(), expected == Result::Ok ? 1 : 0) << fault;
    }
}

TEST_F(ImportEngineTest, ArchivingSparesWhatChangedOrIsInUseSinceItWasWritten)
{
    AddEntry(source, EntryType::Task, "Archived");
    const EntryId changed = AddEntry(source, EntryType::Task, "Written");
    // Reading for change keeps the entry in use as long as this object lives, so it has to outlast
    // the deletion below.
    const OXEntry inUse = ReadEntry(source, AddEntry(source, EntryType::Task, "In use"), ReadMode::ForChange);
    // Collects the versions of the visited entries just as writing them would, without needing a
    // file.
    const Fallible<EntryVersions> written =
        VisitEntries(source, StoredIds(source), NoFeedback(), [](const OXEntry&) { return Result::Ok; });
    EditEntry(source, changed, [](EntryRecord& record) { record.text = "Changed"; });

    // Deletes only entries whose version is still the recorded one and that nobody is using.
    // Sparing the other two is no error, so the result is still Ok.
    ASSERT_OK(DeleteExportedEntries(source, *written, NoFeedback()));
    EXPECT_THAT(StoredTexts(source), ElementsAre("Changed", "In use"));
}

} // namespace
