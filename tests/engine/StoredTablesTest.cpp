/*
 * Covers the tables that a database keeps as stored records: custom labels, dial codes, holidays,
 * address formats and the names of fields. A change is made in a working copy, which has to be
 * locked first, and reaches other readers once WriteChanges has stored it. The tests also check
 * what a new database contains and how names and numbers are looked up.
 */
#include "engine/tables/StoredTables.h"

#include "engine/sql/SqlConnection.h"
#include "engine/tables/FieldNames.h"
#include "os/ProfileFile.h"
#include "support/TestUsers.h"

using testing::ElementsAre;

namespace {

// An unknown name gives a default item, so an empty name in the result shows that nothing was
// found.
template <typename Item>
Item Named(const std::vector<Item>& items, const QString& name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? Item() : *found;
}

QString HolidayName(const OXHolidayList& list, PackedDateTime day)
{
    const Holiday* holiday = list.HolidayOn(day);
    return holiday ? holiday->name : QString();
}

} // namespace

TEST(StoredTables, AWorkingCopyIsPrivateAndReservedUntilItIsWrittenOrDropped)
{
    TestDatabase db(DatabaseKind::Network);
    TestDatabase other(db.Path(), "Supervisor");
    {
        KVCustomLabels dropped(db);
        ASSERT_OK(dropped.Lock());
        dropped.SetLabel(EntryType::Task, 0, "Dropped");
        EXPECT_EQ(db.CustomLabels().GetLabel(EntryType::Task, 0), "Unused");
        // While one copy holds the lock, another cannot get it, and writing without a lock is
        // refused. Both end with the block, which drops the copy and its change.
        EXPECT_EQ(KVCustomLabels(other).Lock(), Result::Reserved);
        EXPECT_EQ(KVCustomLabels(other).WriteChanges(), Result::InvalidArgument);
    }
    ASSERT_OK(ChangeTable(KVCustomLabels(other), [](auto& labels) { labels.SetLabel(EntryType::Task, 1, "Client"); }));
    // Idle is where db takes in what the other program wrote; the label is compared after it for
    // that reason.
    ASSERT_OK(db.Idle());
    EXPECT_EQ(db.CustomLabels().GetLabel(EntryType::Task, 0), "Unused");
    EXPECT_EQ(db.CustomLabels().GetLabel(EntryType::Task, 1), "Client");
}

TEST(StoredTables, SharedDialCodesAreTheSupervisorsAndOwnOnesEachUsers)
{
    TestDatabase db(DatabaseKind::Network);
    AddUser(db, "Ann");
    const DialCode outside{"Outside line", "9,"};
    for (DialCodeScope scope : {DialCodeScope::Shared, DialCodeScope::User})
        ASSERT_OK(ChangeTable(DialCodeTable(db, scope), [&](auto& codes) { codes.Set(3, outside); }));

    TestDatabase asAnn(db.Path(), "Ann");
    // Position 3 of the shared table answers to number 4, and position 3 of a user's own table to
    // 8. Ann sees the shared code under 4 but nothing under 8, since that one is the supervisor's
    // own.
    EXPECT_EQ(DialCodeByNumber(db, 8), outside);
    EXPECT_EQ(DialCodeByNumber(asAnn, 4), outside);
    EXPECT_FALSE(DialCodeByNumber(asAnn, 8).IsInUse());
    EXPECT_EQ(DialCodeTable(asAnn, DialCodeScope::Shared).Lock(), Result::AccessDenied);
    EXPECT_EQ(OXCallStatus(asAnn).Lock(), Result::AccessDenied);
}

TEST(StoredTables, ANewDatabaseHoldsTheStandardTablesInItsFile)
{
    TestDatabase db;
    const RecordKind standardKinds[] = {RecordKind::Holidays, RecordKind::CallStatuses, RecordKind::ExpenseTypes,
                                        RecordKind::AddressFormats};
    // Counting the stored rows shows that the tables are in the file and not merely defaults held
    // in memory.
    for (const RecordKind kind : standardKinds) {
        EXPECT_EQ(db.Sql().QueryNumber("SELECT count(*) FROM stored_records WHERE kind = ?", kind), 1)
            << static_cast<int>(kind);
    }

    EXPECT_EQ(db.ExpenseTypes().GetName(EntryHeader::EntertainmentExpense), "Entertainment");
    EXPECT_EQ(db.ExpenseTypes().GetName(EntryHeader::MileageExpense), "Mileage");
    EXPECT_EQ(db.CallStatuses().GetName(0), "Completed");
    EXPECT_EQ(db.AddressFormats().SelectLayout(AddressFields::StandardFormat).GetName(), "Standard");

    // Each country has dates of its own from last year to well beyond the next ten years.
    const OXHolidayList& list = db.Holidays();
    ASSERT_GE(list.Countries().size(), 4U);
    for (const Country& country : list.Countries()) {
        const auto observedOn = [&](int year) {
            return std::ranges::any_of(list.Holidays(), [&](const Holiday& holiday) {
                // Looks for the country's own id, so a holiday listed under AllCountries does not
                // count for it.
                return holiday.countries.contains(country.id) &&
                       std::ranges::any_of(holiday.dates, [&](PackedDateTime day) { return day.Year() == year; });
            });
        };
        EXPECT_TRUE(observedOn(TestNow.Year() - 1)) << qPrintable(country.name);
        EXPECT_TRUE(observedOn(TestNow.Year() + 10)) << qPrintable(country.name);
    }
}

TEST(Holidays, ANewDatabaseShowsThoseOfItsCountry)
{
    // The country has to be set before the database is created, since the new database chooses its
    // holidays by it.
    ASSERT_OK(ProfileFile::System().WriteString("Intl", "sCountry", "Canada"));
    TestDatabase db;
    // The dates sit at the edges of their rules. Easter cannot fall later than 25 April, as in
    // 2038. Victoria Day is the last Monday before 25 May: in 2026 the 25th is itself a Monday,
    // which gives the 18th, with the time of day ignored. The empty name shows that 4 July is not
    // observed in Canada.
    const std::pair<PackedDateTime, const char*> cases[] = {
        {{2025, 4, 20}, "Easter Sunday"},
        {{2038, 4, 25}, "Easter Sunday"},
        {{2035, 3, 23}, "Good Friday"},
        {{2026, 5, 18, Noon}, "Victoria Day"},
        {{2027, 5, 24}, "Victoria Day"},
        {{2026, 9, 7}, "Labor Day"},
        {{2026, 7, 4}, ""},
    };
    for (const auto& [day, name] : cases)
        EXPECT_EQ(HolidayName(db.Holidays(), day), name);
}

TEST(Holidays, CountriesGiveUpAndTakeAwayOnlyTheirOwn)
{
    TestDatabase db;
    OXHolidayList list(db);
    ASSERT_OK(list.Lock());
    const int france = Named(list.Countries(), "France").id;
    const int germany = Named(list.Countries(), "Germany").id;
    // Names are compared without regard to case, and AllCountries is no country that could be
    // deleted.
    EXPECT_EQ(list.AddCountry({.name = "FRANCE", .abbreviation = {}}).Status(), Result::NameExists);
    EXPECT_EQ(list.DeleteCountry(Country::AllCountries), Result::InvalidArgument);

    // The list given replaces Germany's holidays, so those left out, such as New Year's Day, are
    // given up.
    list.SetCountryHolidays(germany,
                            {Named(list.Holidays(), "Christmas Day").id, Named(list.Holidays(), "May Day").id});
    ASSERT_OK(list.DeleteCountry(france));
    ASSERT_OK(list.WriteChanges());

    const std::vector<Holiday>& holidays = db.Holidays().Holidays();
    // Bastille Day belonged to France alone and goes with it, while May Day stays for Germany.
    // Christmas Day keeps its single AllCountries entry, which already includes Germany.
    EXPECT_EQ(Named(holidays, "Bastille Day").name, "");
    EXPECT_THAT(Named(holidays, "May Day").countries, ElementsAre(germany));
    EXPECT_THAT(Named(holidays, "Christmas Day").countries, ElementsAre(Country::AllCountries));
    EXPECT_FALSE(Named(holidays, "New Year's Day").IsObservedIn(germany));
    EXPECT_TRUE(Named(holidays, "New Year's Day").IsObservedIn(Named(list.Countries(), "Canada").id));
}

TEST(AddressFormats, LayOutALabel)
{
    AddressFields address;
    address.firstName = "Ann";
    address.lastName = "Lee";
    address.company = "Harbor Works";
    address.work = {{"1 Pier Rd", "", "Suite 2"}, "Tacoma", "WA", "98402", "USA"};
    address.home.zip = "98101";

    KVAddressLayout layout(AddressFields::StandardFormat, "Standard");
    // Empty parts leave no trace: the blank second street line is skipped, and the home address,
    // which has just a zip, prints it without the comma that follows a city.
    EXPECT_THAT(layout.FormatAddress(address, AddressPlace::Work),
                ElementsAre("Ann Lee", "Harbor Works", "1 Pier Rd", "Suite 2", "Tacoma, WA 98402", "USA"));
    EXPECT_THAT(layout.FormatAddress(address, AddressPlace::Home), ElementsAre("Ann Lee", "98101"));
    EXPECT_THAT(layout.FormatAddress(address, AddressPlace::Home, AddressNames::Omitted), ElementsAre("98101"));

    using enum AddressField;
    // The missing initial takes its period with it, and the line with an unset date disappears.
    layout.SetLines({{LastName, Comma, FirstName, Initial, Period}, {FollowUpDate}});
    EXPECT_THAT(layout.FormatAddress(address, AddressPlace::Work), ElementsAre("Lee, Ann"));
}

TEST(AddressFormats, NewAddressesTakeTheDefaultAndADeletedNumberStaysFree)
{
    TestDatabase db;
    KVAddressCustomization formats(db);
    ASSERT_OK(formats.Lock());
    // AddFormat returns a copy, and changes to it reach the table through ModifyFormat, which
    // refuses a name that differs from another in case alone.
    KVAddressLayout european = formats.AddFormat();
    european.SetName("standard");
    EXPECT_EQ(formats.ModifyFormat(european), Result::NameExists);
    european.SetName("European");
    european.SetLines({{AddressField::Zip, AddressField::City}});
    ASSERT_OK(formats.ModifyFormat(european));
    formats.SetDefaultFormat(european.GetNumber());
    ASSERT_OK(formats.WriteChanges());

    // The new address picks up its format number from the default that was just stored.
    const int number = ReadEntry(db, AddAddress(db, "Ann", "Lee")).Record().address.format;
    EXPECT_EQ(db.AddressFormats().SelectLayout(number).GetLines(), european.GetLines());

    EXPECT_EQ(formats.DeleteFormat(AddressFields::StandardFormat), Result::InvalidArgument);
    ASSERT_OK(formats.DeleteFormat(number));
    EXPECT_EQ(formats.AddFormat().GetName(), "Format1");
    // Ann Lee's address still carries the deleted number. Had the new format taken that number,
    // her address would have changed its layout; as it is, the number falls back to Standard.
    EXPECT_EQ(formats.SelectLayout(number).GetName(), "Standard");
}

TEST(FieldNames, EveryOfferedFieldIsFoundByItsName)
{
    TestDatabase db;
    ASSERT_OK(ChangeTable(KVCustomLabels(db), [](auto& labels) { labels.SetLabel(EntryType::Task, 0, "&Location"); }));
    // Looking up the name in capitals must lead back to the same field, so no two fields offered
    // for one type may share a name.
    for (EntryType type : AllEntryTypes) {
        for (FieldKind kind : OfferedFields(type))
            EXPECT_EQ(FindFieldKind(db, type, FieldDisplayName(db, type, kind).toUpper()), kind);
    }

    // The ampersand in the label is left out of the name, and a custom field without a label gets
    // a numbered one. The other phones count from Phone5, so the sixth extension is "Other
    // Extension 2".
    const std::pair<FieldKind, const char*> names[] = {
        {FieldKind::Custom1, "Location"},
        {FieldKind::Custom12, "Custom Field 12"},
        {FieldKind::Phone2, "FAX"},
        {FieldKind::Phone5, "Other Phone 1"},
        {FieldKind::Extension6, "Other Extension 2"},
        {FieldKind::HomeAddress2, "Home - Address2"},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(FieldDisplayName(db, EntryType::Task, kind), name);
}
