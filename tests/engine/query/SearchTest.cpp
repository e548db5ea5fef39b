/*
 * Checks that a search finds the same entries whichever way the answer is got: with or without the
 * text index, kept from an earlier search or found afresh, through the query or by testing each
 * address. Find asks the index directly, while db.Searches() gives the answers that are kept and
 * brought up to date. Several tests therefore search, change entries behind the kept answer and
 * search again. Others cancel a search or a build midway and check what remains.
 */
#include "engine/entry/OXTextIndex.h"
#include "engine/query/Listing.h"
#include "engine/query/SearchCache.h"
#include "engine/settings/OXInitFile.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "sample/SampleDatabase.h"

#include <map>

namespace {

using testing::ElementsAre;

struct Canceller : KVTaskFeedbackProtocol {
    bool Step(qint64, qint64) override { return false; }
};

struct Indexer : KVTextIndexerFunctor {
    int batchesLeft = 1000;
    // Counts down to the stop. With 1 left, the first question gets false and the second true;
    // after that the counter is negative and the answer stays false, so the same object can then
    // finish a build.
    bool ShouldStop() override { return batchesLeft-- == 0; }
    void ReportState(State) override {}
};

// Starts from the empty mask, so that just the listed choices are admitted.
ChoiceMask Only(std::initializer_list<int> choices)
{
    ChoiceMask mask = ChoiceMask::None();
    for (const int choice : choices)
        mask.Add(choice);
    return mask;
}

class Search : public testing::Test {
protected:
    /// Asks the index itself, since a query would remember the answer.
    OXEntrySet Find(const QString& words, bool whole)
    {
        OXKeyPhrase phrase;
        EXPECT_TRUE(phrase.SetText(words, whole));
        const Fallible<OXEntrySet> found = index.Search(phrase, NoFeedback());
        EXPECT_OK(found.Status());
        return found.ValueOr({});
    }

    // The query and the index are built on this database, so it has to be declared before them.
    TestDatabase db;
    KVViewQuery query{db};
    OXTextIndex index{db};
    Indexer indexer;
};

TEST(SearchWordsTest, AreFoldedComposedAndSeparatedBySingleSpaces)
{
    // Each result has a space before the first word and after the last. Punctuation and emoji part
    // words as a space does, and A followed by the combining accent U+0301 becomes the single
    // lower-case letter U+00E1.
    const std::pair<QString, QString> cases[] = {
        {"", " "},
        {"Déjà-Vu, 42!", " déjà vu 42 "},
        {"  Tea\u2615time \U0001F600x  ", " tea time x "},
        {"A\u0301b\nC", " \u00E1b c "},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(SearchWords(text), words) << text.toStdString();
}

TEST_F(Search, WordsMatchTheSameWithAndWithoutTheIndex)
{
    const EntryId plan = AddEntry(db, EntryType::Note, "Budget \x7Fplan, Q3: party🥳");
    const EntryId menu = AddEntry(db, EntryType::Task, "ÉCLAIR or not? planning");
    const EntryId person = AddAddress(db, "Pat", "O'Neil", "Airplane Co");
    // False in the second field lets a word match as a beginning: plan then finds planning, but
    // not Airplane, where it stands in the middle. Words may come in any order but must all be in
    // one entry, and OR and NOT are plain words here.
    const struct {
        QString words;
        bool whole;
        OXEntrySet expected;
    } cases[] = {
        {"plan", true, {plan}},     {"PLAN", false, {plan, menu}}, {"q3 budget", true, {plan}},
        {"party", true, {plan}},    {"éclair", true, {menu}},      {"clair", false, {}},
        {"o'neil", true, {person}}, {"OR \"NOT", true, {menu}},    {"plan pat", false, {}},
    };
    for (const bool indexed : {false, true}) {
        if (indexed)
            ASSERT_OK(index.Build(indexer));
        for (const auto& test : cases)
            EXPECT_EQ(Find(test.words, test.whole), test.expected) << test.words.toStdString() << indexed;
    }
    EXPECT_FALSE(OXKeyPhrase().SetText("*?", true));
}

TEST_F(Search, BeginningsMatchTheSameWithAndWithoutTheIndex)
{
    // Ids on either side of the index's parts: a beginning that several words have is read a part of the file at a
    // time. Two entries lose "planet" once the index holds them, which the index's list of words may still name.
    const char* before[] = {"plan", "planning", "Planet", "plans", "plan", "airplane", "plan planet"};
    // By place in the list above, counted from 0: Planet becomes gone and plan planet becomes
    // plan. No entry then has a word that begins with plane, since airplane merely contains it.
    const std::map<int, QString> after = {{2, "gone"}, {6, "plan"}};
    std::vector<EntryId> plan;
    for (const char* text : before)
        plan.push_back(AddEntry(db, EntryType::Task, text));
    // More words of one beginning than the index is asked for one by one.
    QStringList items;
    for (int number = 0; number < 40; ++number)
        items.append(QString("item%1").arg(number));
    const EntryId inventory = AddEntry(db, EntryType::Note, items.join(' ') + " Bergström");
    const EntryId bergen = AddEntry(db, EntryType::Note, "Bergen item7");
    // The expected sets hold for the texts after the edit. The beginning plan finds places 0, 1,
    // 3, 4 and 6; as a whole word it loses planning and plans, which leaves 0, 4 and 6.
    const struct {
        QString words;
        bool whole;
        OXEntrySet expected;
    } cases[] = {
        {"plan", false, {plan[0], plan[1], plan[3], plan[4], plan[6]}},
        {"PLANE", false, {}},
        {"plan", true, {plan[0], plan[4], plan[6]}},
        {"plann", false, {plan[1]}},
        {"item", false, {inventory, bergen}},
        {"item7", true, {inventory, bergen}},
        {"item plan", false, {}},
        {"item7 berg", false, {inventory, bergen}},
        {"bergs", false, {inventory}},
        {"bergström", true, {inventory}},
        {"zebra", false, {}},
    };
    const auto edit = [&](const std::map<int, QString>& texts) {
        for (const auto& [place, text] : texts)
            EditEntry(db, plan[place], [&text](EntryRecord& record) { record.text = text; });
    };
    for (const bool indexed : {false, true}) {
        if (indexed) {
            // The first pass left the changed texts behind, so the old ones are put back and
            // indexed before they change again. Otherwise the index would be built without planet
            // and the outdated word would go untested.
            edit({{2, before[2]}, {6, before[6]}});
            ASSERT_OK(index.Build(indexer));
        }
        edit(after);
        for (const auto& test : cases)
            EXPECT_EQ(Find(test.words, test.whole), test.expected) << test.words.toStdString() << indexed;
    }

    OXKeyPhrase phrase;
    ASSERT_TRUE(phrase.SetText("pla", false));
    Canceller canceller;
    // A search stopped midway must say so, and not pass off what it has found so far as the
    // answer.
    EXPECT_EQ(index.Search(phrase, canceller).Status(), Result::Cancelled);
}

TEST_F(Search, TheIndexResumesAndFollowsWrites)
{
    constexpr int Count = 2100;
    Transaction all(db.Sql());
    for (int number = 0; number < Count; ++number)
        AddEntry(db, EntryType::Task, "old");
    ASSERT_OK(all.Commit());

    // One batch is allowed, which covers fewer than the 2,100 entries, so the build stops with a
    // part of the file still to index.
    indexer.batchesLeft = 1;
    ASSERT_EQ(index.Build(indexer), Result::Cancelled);
    EXPECT_THAT(*index.CountUnindexed(), testing::AllOf(testing::Gt(0), testing::Lt(Count)));
    // Counting stops at the first entry that takes it past enough.
    const qint64 volume = index.GetTextSearchVolume();
    EXPECT_EQ(index.GetTextSearchVolume(volume), volume);
    EXPECT_THAT(index.GetTextSearchVolume(1), testing::AllOf(testing::Gt(1), testing::Lt(volume)));
    // Relies on a new file giving ids from 1 upwards. While some entries are indexed and some are
    // not, the changes reach both ends of the file and the answers must still be right.
    for (const EntryId id : {1, Count})
        EditEntry(db, id, [](EntryRecord& record) { record.text = "new"; });
    ASSERT_OK(ReadEntry(db, 2).DeleteEntry());
    EXPECT_EQ(Find("new", true), OXEntrySet({1, Count}));
    // Two entries edited and one deleted leave 2,100 - 3 = 2,097.
    EXPECT_EQ(Find("old", true).Count(), Count - 3);

    // Continues the cancelled build: the indexer's counter is below zero by now, so it does not
    // stop this one.
    ASSERT_OK(index.Build(indexer));
    const EntryId added = AddEntry(db, EntryType::Task, "new");
    EXPECT_EQ(*index.CountUnindexed(), 0);
    EXPECT_EQ(index.GetTextSearchVolume(), 0);
    EXPECT_EQ(Find("new", true), OXEntrySet({1, Count, added}));
    EXPECT_EQ(Find("old", true).Count(), Count - 3);
}

TEST_F(Search, AKeptAnswerTestsAFewChangesAgainAndIsFoundAnewAfterABatchThatChangedMostOfTheFile)
{
    struct Steps : KVTaskFeedbackProtocol {
        int taken = 0;
        bool Step(qint64, qint64) override { return ++taken > 0; }
    };
    constexpr int Count = 1500;
    std::vector<EntryId> ids;
    {
        Transaction adding(db.Sql());
        for (int number = 0; number < Count; ++number)
            ids.push_back(AddEntry(db, EntryType::Note, "apple"));
        ASSERT_OK(adding.Commit());
    }
    OXKeyPhrase apple;
    ASSERT_TRUE(apple.SetText("apple", true));
    // The kept answer, beside the index's own answer found afresh.
    const auto kept = [&](Steps& steps) { return *db.Searches().Matches(apple, steps).ValueOr(nullptr); };
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        if (indexed)
            ASSERT_OK(index.Build(indexer));
        Steps first;
        ASSERT_EQ(kept(first), Find("apple", true));

        // One entry tested again, by itself.
        EditEntry(db, ids[0], [](EntryRecord& record) { record.text = "pear"; });
        Steps few;
        EXPECT_EQ(kept(few), Find("apple", true));
        EXPECT_EQ(few.taken, 1);

        // Every entry changed in one batch, every other one to another word: the search runs anew, in a few steps
        // rather than one for each entry.
        {
            Transaction batch(db.Sql());
            // Odd places are rewritten with the word they had. They count as changed like the
            // rest, so all 1,500 entries are touched while 750 still match.
            for (std::size_t place = 0; place < ids.size(); ++place)
                EditEntry(db, ids[place], [&](EntryRecord& record) { record.text = place % 2 ? "apple" : "pear"; });
            ASSERT_OK(batch.Commit());
        }
        Steps many;
        EXPECT_EQ(kept(many).Count(), Count / 2);
        EXPECT_EQ(kept(many), Find("apple", true));
        // Covers both calls above, since they count on the same object: the new search and the
        // reuse of its answer together take fewer than ten steps.
        EXPECT_LT(many.taken, 10);
        {
            // Puts apple back everywhere, so that the pass with the index starts from the same
            // texts as the one without.
            Transaction batch(db.Sql());
            for (const EntryId id : ids)
                EditEntry(db, id, [](EntryRecord& record) { record.text = "apple"; });
            ASSERT_OK(batch.Commit());
        }
    }
}

TEST_F(Search, WritesFollowAnIndexBuiltAmongThemInOneTransaction)
{
    // Stays open across the build, so the build has to take in the uncommitted entry, and the
    // writes after it have to keep the new index up to date.
    Transaction batch(db.Sql());
    const EntryId early = AddEntry(db, EntryType::Task, "early");
    ASSERT_OK(index.Build(indexer));
    const EntryId late = AddEntry(db, EntryType::Task, "late");
    EditEntry(db, early, [](EntryRecord& record) { record.text = "changed"; });
    ASSERT_OK(batch.Commit());

    EXPECT_EQ(*index.CountUnindexed(), 0);
    EXPECT_EQ(Find("late", true), OXEntrySet({late}));
    EXPECT_EQ(Find("changed", true), OXEntrySet({early}));
    EXPECT_EQ(Find("early", true), OXEntrySet());
}

TEST_F(Search, ACancelledSearchLeavesNoPartialAnswer)
{
    AddEntry(db, EntryType::Note, "hit");
    ASSERT_TRUE(query.Search().words.SetText("hit", true));
    Canceller canceller;
    EXPECT_EQ(query.Run(canceller), Result::Cancelled);
    // The same query is read again without the canceller. Had the cancelled run left an empty
    // answer behind, hit would be missing here.
    EXPECT_EQ(Listing(query), "hit");
}

TEST_F(Search, ChoicesNarrowOnlyTheirOwnTypeAndASelectionOverridesThem)
{
    const EntryId task = AddEntry(db, EntryType::Task, "a", [](EntryRecord& record) { record.priority = 29; });
    AddEntry(db, EntryType::Task, "b", [](EntryRecord& record) { record.priority = 30; });
    AddEntry(db, EntryType::PhoneCall, "call0");
    const EntryId call =
        AddEntry(db, EntryType::PhoneCall, "call3", [](EntryRecord& record) { record.callStatus = 3; });
    AddEntry(db, EntryType::Expense, "cost0");
    AddEntry(db, EntryType::Expense, "cost15", [](EntryRecord& record) { record.expenseType = 15; });
    const OXEntryCollector all(CollectorKind::AllByModification, query);

    // Assigning the whole search clears earlier criteria. Call status 3 drops call0 and expense
    // type 15 drops cost0, while the tasks, which are of neither type, stay.
    query.Search() = {.callStatuses = Only({3}), .expenseTypes = Only({15})};
    EXPECT_EQ(Listing(all), "a b call3 cost15");
    query.Search().entryTypes = Only({static_cast<int>(EntryType::PhoneCall)});
    EXPECT_EQ(Listing(all), "call3");
    // Both ends belong to the range: 29 is in and 30 is out. Unlike the choices above, it also
    // leaves out the calls and expenses.
    query.Search() = {.priority = PriorityRange{10, 29}};
    EXPECT_EQ(Listing(all), "a");
    query.SelectOnly({call});
    EXPECT_EQ(Listing(all), "call3");
    // Reset drops the selection and keeps the search, so the priority range finds its one task
    // again.
    query.Reset();
    EXPECT_EQ(*query.CollectSearchIds(), OXEntrySet{task});
}

TEST_F(Search, CustomSearchMatchesAddressesByExample)
{
    AddEntry(db, EntryType::Note, "note");
    AddEntry(db, EntryType::Address, "ann", [](EntryRecord& record) {
        record.address.lastName = "Anders";
        record.address.work = {.city = "Seattle", .zip = "98101-1234"};
        record.address.home = {.city = "Boston", .zip = "02110"};
        record.address.phones[2].SetNumber("(206) 555-0142", {});
        record.customFields[11] = "gold";
        // The date of an address serves as its follow-up. The second address is given none, which
        // the search without a follow-up relies on.
        record.entryDate = {2024, 5, 1, NoTime};
    });
    AddEntry(db, EntryType::Address, "bob", [](EntryRecord& record) {
        record.address.lastName = "Sanders";
        record.address.home = {.city = "Tacoma", .zip = "98402"};
    });
    // Built apart from the table, as C++ has no designated initializer for one element of an array
    // member.
    CustomSearch gold;
    gold.customFields[11] = "GO";

    const std::pair<CustomSearch, const char*> cases[] = {
        {{.lastName = "and"}, "ann"},
        {{.lastName = "AND*", .initial = QString(""), .note = QString("")}, "ann"},
        {{.initial = "*"}, "ann bob"},
        {{.lastName = "sander?"}, "bob"},
        {{.lastName = "ander??"}, ""},
        {{.city = "b?????"}, "ann"},
        {{.followUp = {2024, 5, 1}}, "ann"},
        {{.withoutFollowUp = true}, "bob"},
        {{.city = "Boston", .zipFrom = "98*"}, ""},
        {{.zipFrom = "98???"}, "ann bob"},
        {{.zipFrom = "98000", .zipTo = "98101"}, "ann"},
        {{.phone = "555 0142"}, "ann"},
        {{.phone = "\"\""}, "bob"},
        {{.note = "O"}, "bob"},
        {{.note = "b*"}, "bob"},
        {{.note = "OB?"}, ""},
        {{.note = "BO?"}, "bob"},
        {gold, "ann"},
    };
    for (const auto& [custom, expected] : cases) {
        query.Search().custom = custom;
        EXPECT_EQ(Listing(query), expected);
    }
    // Wildcards belong at the end: a digit after one is refused, and so are a second star and a
    // star after a question mark.
    for (const char* pattern : {"1*3", "12?4", "?*", "1**"})
        EXPECT_FALSE(CustomSearch::IsValidZipPattern(pattern)) << pattern;
    for (const char* pattern : {"", "12*", "12??"})
        EXPECT_TRUE(CustomSearch::IsValidZipPattern(pattern)) << pattern;
}

TEST_F(Search, CustomSearchFindsWhatTestingEachAddressFinds)
{
    ASSERT_OK(FillSampleDatabase(db, 3000));
    // Beside the sample's: letters whose case folds to ASCII, letters beyond it, and what JSON escapes.
    const auto person = [&](const QString& last, const QString& city, const QString& company) {
        AddEntry(db, EntryType::Address, last, [&](EntryRecord& record) {
            record.address.lastName = last;
            record.address.work = {.city = city};
            record.address.company = company;
            record.customFields[0] = company;
        });
    };
    // The long s U+017F folds to s and the Kelvin sign U+212A to k, so the searches for smith and
    // kate have to find letters that are not ASCII in the stored name.
    person(QString::fromUtf16(u"\u017Fmith"), "Denver", "Acme");
    person(QString::fromUtf16(u"\u212Aate"), "Denver", "Bob \"the\" Builder");
    person("Kate", "denver", "Back\\slash");
    person("Nanan", "Denver", "Anana Co");
    person(QString::fromUtf16(u"M\u00FCller"), QString::fromUtf16(u"D\u00E9nver"), "Tab\tand line");
    // Stored in a form that the program does not write, which the quick decoder leaves to the document decoder.
    const EntryId spaced = AddEntry(db, EntryType::Address, "Spaced");
    ASSERT_OK(db.Sql().Execute("UPDATE entry_bodies SET fields = ? WHERE entry = ?",
                               Utf8Text{R"({ "address": {"last": "Spaced", "work": {"city": "Denver"}} })"}, spaced));

    std::vector<EntryId> addresses;
    {
        SqlStatement row = db.Sql().Query("SELECT id FROM entries WHERE type = ? ORDER BY id", EntryType::Address);
        while (row.Next())
            addresses.push_back(row.Int(0));
    }
    ASSERT_GT(addresses.size(), 250u);

    CustomSearch quoted;
    quoted.customFields[0] = "bob \"THE";
    CustomSearch slashed;
    slashed.customFields[0] = "back\\";
    const CustomSearch cases[] = {
        {.city = "Denver"},
        {.city = "den*"},
        {.city = QString::fromUtf16(u"D\u00C9N")},
        {.lastName = "smith"},
        {.lastName = "kate", .city = "DENVER"},
        {.company = "bob \"the"},
        {.company = "tab\t"},
        quoted,
        slashed,
        {.jobTitle = "eng", .state = "co"},
        {.addressLine = "16"},
        {.email = "devi@"},
        {.firstName = "\"\"", .city = "Portland"},
        {.phone = "555", .extension = "7"},
        {.city = "Chicago", .zipFrom = "606*"},
        {.city = "Denver", .note = "a"},
        {.withoutFollowUp = true, .city = "denv"},
        {.lastName = "nanan", .company = "ANANA"},
    };
    for (const CustomSearch& search : cases) {
        std::vector<EntryId> expected;
        for (const EntryId id : addresses) {
            // Matches on the entry as read is the measure. Whatever way the query takes to its
            // answer must neither add nor lose an address against it.
            if (search.Matches(ReadEntry(db, id).Record()))
                expected.push_back(id);
        }
        query.Search().custom = search;
        std::vector<EntryId> found;
        for (const OXKey& key : OXEntryCollector(CollectorKind::AllByModification, query).AllRows())
            found.push_back(key.id);
        // The collector lists by modification while expected is in order of id, so the ids are
        // sorted before the two are compared.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << search.city.toStdString() << search.lastName.toStdString();
    }
    // Agreement with Matches alone would also hold if both sides missed this entry, so it is asked
    // for by name.
    query.Search().custom = {.lastName = "spaced"};
    const std::vector<OXKey> found = OXEntryCollector(CollectorKind::AllByModification, query).AllRows();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, spaced);
}

TEST_F(Search, CustomSearchPassesOverAnAddressThatCannotBeReadAndCountsIt)
{
    // Both last names begin with anders, so the second one's absence from the result is due to the
    // damage and not to the search.
    const EntryId ann = AddAddress(db, "Ann", "Anders");
    const EntryId bob = AddAddress(db, "Bob", "Anderson");
    // Sound pages, and a text whose end is garbage: only the entry is damaged.
    ASSERT_OK(db.Sql().Execute("UPDATE entry_bodies SET fields = fields || 'garbage' WHERE entry = ?", bob));
    // Each search that has to read it; one that tells from the stored text that it cannot match need not.
    for (const CustomSearch& search : {CustomSearch{.lastName = "anders"}, CustomSearch{.firstName = "bo"}}) {
        query.Search().custom = search;
        ASSERT_OK(query.Run(NoFeedback()));
        EXPECT_EQ(db.Searches().PassedOver(), 1);
    }
    query.Search().custom = {.lastName = "anders"};
    const std::vector<OXKey> found = OXEntryCollector(CollectorKind::AllByModification, query).AllRows();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, ann);

    // A later search of the same kind tests only what changed since, and still knows of it: once, however often the
    // address itself changes, and not once it can be read again.
    AddAddress(db, "Cy", "Anders");
    ASSERT_OK(query.Run(NoFeedback()));
    EXPECT_EQ(db.Searches().PassedOver(), 1);
    // Sets the type to itself: no value differs, but it is a write to the entry, after which a
    // search tests the address again. The stored text is changed directly in this test, and the
    // last step relies on this write to have the repair noticed.
    const auto touch = [&] { ASSERT_OK(db.Sql().Execute("UPDATE entries SET type = type WHERE id = ?", bob)); };
    for (int time = 0; time < 2; ++time) {
        touch();
        ASSERT_OK(query.Run(NoFeedback()));
        EXPECT_EQ(db.Searches().PassedOver(), 1);
    }
    // Cuts off the 7 characters of garbage, which restores the stored text.
    ASSERT_OK(db.Sql().Execute("UPDATE entry_bodies SET fields = substr(fields, 1, length(fields) - 7) WHERE entry = ?",
                               bob));
    touch();
    ASSERT_OK(query.Run(NoFeedback()));
    EXPECT_EQ(db.Searches().PassedOver(), 0);
    EXPECT_EQ(OXEntryCollector(CollectorKind::AllByModification, query).AllRows().size(), 3u);
}

TEST_F(Search, AnAnswerFoundWithinAWriteThatIsUndoneIsNotTakenForTheNextWrite)
{
    OXKeyPhrase words;
    ASSERT_TRUE(words.SetText("zebra", false));
    const auto found = [&] {
        const auto matches = db.Searches().Matches(words, NoFeedback());
        EXPECT_OK(matches.Status());
        return matches ? std::vector<EntryId>((*matches)->begin(), (*matches)->end()) : std::vector<EntryId>();
    };
    const EntryId kept = AddEntry(db, EntryType::Note, "zebra kept");
    EXPECT_THAT(found(), ElementsAre(kept));
    EntryId undone = NoEntry;
    {
        // The write is undone once the search has found what it wrote.
        Transaction write(db.Sql());
        // Not committed: the transaction is undone when the block ends, after the search within it
        // has seen both entries.
        undone = AddEntry(db, EntryType::Note, "zebra undone");
        EXPECT_THAT(found(), ElementsAre(kept, undone));
    }
    // The next write takes the stamp that the undone one had, and here its id too, for an entry of other words.
    AddEntry(db, EntryType::Note, "horse");
    EXPECT_THAT(found(), ElementsAre(kept));
}

TEST_F(Search, CustomSearchLeavesOutAnAddressThatBecomesAnotherEntryWhileItSearches)
{
    const auto address = [&](const QString& last) {
        return AddEntry(db, EntryType::Address, last, [&](EntryRecord& record) {
            record.address.lastName = last;
            record.address.work.city = "Denver";
        });
    };
    const EntryId kept = address("Kept");
    const EntryId changed = address("Changed");
    // Another program turns one of them into a task after the search has listed the addresses.
    struct ChangingFeedback : KVTaskFeedbackProtocol {
        std::function<void()> change;
        bool Step(qint64, qint64) override
        {
            // Emptied before it is called, so the change happens at the first step and is not
            // repeated at later ones.
            if (change)
                std::exchange(change, nullptr)();
            return true;
        }
    } feedback;
    feedback.change = [&] {
        ASSERT_OK(db.Sql().Execute("UPDATE entries SET type = ? WHERE id = ?", EntryType::Task, changed));
    };

    // Both addresses match when the search begins. The changed one keeps Denver in its stored
    // text, so the search has to notice the new type and not just test the city.
    const auto found = db.Searches().Matches(CustomSearch{.city = "Denver"}, feedback);
    ASSERT_OK(found.Status());
    EXPECT_TRUE((*found)->Contains(kept));
    EXPECT_FALSE((*found)->Contains(changed));
}

TEST_F(Search, CustomSearchOfAFileWithThousandsOfAddressesFindsThemAll)
{
    // More addresses than the search reads in one statement.
    ASSERT_OK(FillSampleDatabase(db, 30000));
    std::vector<EntryId> expected;
    const CustomSearch search{.city = "Denver"};
    int addresses = 0;
    {
        SqlStatement row = db.Sql().Query("SELECT id FROM entries WHERE type = ? ORDER BY id", EntryType::Address);
        while (row.Next()) {
            ++addresses;
            if (search.Matches(ReadEntry(db, row.Int(0)).Record()))
                expected.push_back(row.Int(0));
        }
    }
    ASSERT_GT(addresses, 2000);

    query.Search().custom = search;
    std::vector<EntryId> found;
    for (const OXKey& key : OXEntryCollector(CollectorKind::AllByModification, query).AllRows())
        found.push_back(key.id);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
    // Two empty lists would be equal as well, so the comparison above needs this beside it.
    EXPECT_FALSE(found.empty());
}

TEST_F(Search, IsStoredAndSharedAsTheLastSearch)
{
    const WhoCatEditRecord pat{.name = "Pat"};
    // Holds criteria with edge cases for storing: an empty category criterion, which differs from
    // none at all, a range from 0 to 255, and a blank zip code written as two quotation marks.
    query.Search() = {.assignees = MemberCriterion{db.WhoCat().AddItem(pat)->AsSet(), BooleanOperator::Not},
                      .categories = MemberCriterion{},
                      .priority = PriorityRange{0, 255},
                      .expenseTypes = Only({15}),
                      .custom = {.followUp = {2099, 12, 31}, .zipTo = "\"\""}};
    // The text has an equals sign and a semicolon, which commonly have a meaning of their own in
    // settings files, and a leading space.
    ASSERT_TRUE(query.Search().words.SetText(" a=b; c", true));
    {
        // Gone at the end of the block, so the search is read back through a second object and not
        // from this one's memory.
        OXInitFile settings;
        settings.CreateSection("Saved");
        query.StoreSearch(settings);
    }
    OXInitFile settings;
    ASSERT_TRUE(settings.SelectSection("Saved"));
    KVViewQuery restored(db);
    restored.RestoreSearch(settings);
    EXPECT_TRUE(restored.Search() == query.Search());

    // In another database, someone else has that slot.
    TestDatabase other(DatabaseKind::SingleUser, "other");
    // The premise: Kim has the bits in this database that Pat has in the other, so the bits alone
    // would point the search at the wrong person.
    ASSERT_EQ(other.WhoCat().AddItem({.name = "Kim"})->AsSet(), query.Search().assignees->selected);
    KVViewQuery elsewhere(other);
    elsewhere.RestoreSearch(settings);
    EXPECT_FALSE(elsewhere.Search().assignees);
    // Once this database has a Pat too, the same stored section yields the bits that Pat has here,
    // so people are matched by more than their slot.
    const WhoCatBitSet theirPat = other.WhoCat().AddItem(pat)->AsSet();
    elsewhere.RestoreSearch(settings);
    EXPECT_EQ(elsewhere.Search().assignees, MemberCriterion({theirPat, BooleanOperator::Not}));

    EXPECT_FALSE(restored.HasLastSearch());
    query.ApplySearch();
    // Applying a cleared search does not replace the last one, which the other query still gets
    // below.
    query.ClearSearch();
    query.ApplySearch();
    // Of the criteria in the last search, the words alone are among those offered here. Assignees,
    // priority and the rest are left out, and no call status was set.
    restored.SetOfferedSearches(Criterion::Words | Criterion::CallStatus);
    restored.ApplyLastSearch();
    EXPECT_EQ(restored.Search().InForce(), Criterion::Words);
}

} // namespace
