// The options of each style, saved and read back, and the forms of labels and cards beside them.
#include "print/reports/ReportSettings.h"
#include "engine/settings/OXInitFile.h"
#include "print/PrintStyles.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Stores settings, through SaveStyle or key by key, and reads them back. They are kept outside
// params, so a test can save from one ReportParams and check another that had no part in the
// saving.
class ReportSettings : public testing::Test {
protected:
    /// Writes keys into the style's section as another version of the program may have left them.
    void WriteKeys(PrintStyle style, const std::function<void(OXInitFile&)>& write)
    {
        // Going round SaveStyle lets a test store any word or number under a key. Loaded expects
        // LoadStyle to find saved settings, and a custom form alone does not count as such, so
        // each section written here gets a Page Size too.
        OXInitFile settings;
        settings.CreateSection(SettingsSectionOf(style));
        settings.WriteShort("Page Size", 0);
        write(settings);
        // Readers open the settings on their own, so the keys must be committed before the helper
        // returns. A failure here ends only the helper, not the test that called it.
        ASSERT_OK(settings.Commit());
    }

    ReportParams Loaded(PrintStyle style)
    {
        // A new object, so that a value can come only from the settings or the defaults and not
        // from what the test put into params.
        ReportParams loaded(db);
        loaded.style = style;
        // ASSERT_TRUE would not compile in a function that returns a value, so after a failed load
        // the test goes on with what is there.
        EXPECT_TRUE(LoadStyle(loaded));
        return loaded;
    }

    // Declared before params, which is initialised from it.
    TestDatabase db;
    ReportParams params{db};
};

} // namespace

TEST_F(ReportSettings, EveryStyleReadsBackWhatItSaved)
{
    params.style = PrintStyle::Envelopes;
    // Nothing is saved yet, and LoadStyle has to say so.
    EXPECT_FALSE(LoadStyle(params));
    params.useEnvelopeFeeder = true;
    params.omitReturnAddress = false;
    // Line breaks and quotation marks have to survive the settings file.
    params.returnAddress = "Ann Lee\n\"The Elms\"\nSeattle";
    params.recipientPosition = {{3200, 1900}, false};
    params.envelopeSize = QPageSize::DLE;
    params.address = PrintedAddress::Home;
    ASSERT_OK(SaveStyle(params));
    const ReportParams envelopes = Loaded(PrintStyle::Envelopes);
    EXPECT_TRUE(envelopes.useEnvelopeFeeder);
    EXPECT_FALSE(envelopes.omitReturnAddress);
    EXPECT_EQ(envelopes.returnAddress, params.returnAddress);
    EXPECT_EQ(envelopes.recipientPosition, params.recipientPosition);
    EXPECT_EQ(envelopes.envelopeSize, QPageSize::DLE);
    EXPECT_EQ(envelopes.address, PrintedAddress::Home);

    // SetStyleDefaults also makes PhoneLog the style of params; SaveStyle below goes by it, and no
    // other line sets it.
    SetStyleDefaults(params, PrintStyle::PhoneLog);
    params.include = IncludeChoice::Outgoing;
    params.columns = {FieldKind::Date, FieldKind::Status, FieldKind::Assignee};
    // Four different values, so two sides that changed places would show.
    params.margins = {300, 400, 500, 600};
    params.header = {"Calls", Justification::Centred};
    params.listText = ListText::FullOnePerPage;
    ASSERT_OK(SaveStyle(params));
    const ReportParams calls = Loaded(PrintStyle::PhoneLog);
    EXPECT_EQ(calls.include, IncludeChoice::Outgoing);
    EXPECT_EQ(calls.columns, params.columns);
    EXPECT_EQ(calls.margins, params.margins);
    EXPECT_EQ(calls.header, params.header);
    EXPECT_EQ(calls.listText, ListText::FullOnePerPage);

    SetStyleDefaults(params, PrintStyle::Daily);
    params.incrementMinutes = 15;
    params.useCustomSections = true;
    params.sections = {Section::Upcoming, Section::Appointment};
    params.amountOfText = AmountOfText::None;
    params.pages = 2;
    params.font = QFont("Serif", 12);
    params.font.setItalic(true);
    ASSERT_OK(SaveStyle(params));
    const ReportParams daily = Loaded(PrintStyle::Daily);
    EXPECT_EQ(daily.incrementMinutes, 15);
    EXPECT_TRUE(daily.useCustomSections);
    EXPECT_EQ(daily.sections, params.sections);
    EXPECT_EQ(daily.amountOfText, AmountOfText::None);
    EXPECT_EQ(daily.pages, 2);
    EXPECT_EQ(daily.font.pointSize(), 12);
    EXPECT_TRUE(daily.font.italic());
    // Another style keeps its own.
    EXPECT_EQ(Loaded(PrintStyle::PhoneLog).margins, calls.margins);
}

TEST_F(ReportSettings, WordsAndNumbersOutOfRangeAreReadAsTheirDefaults)
{
    struct Case {
        const char* sortBy;
        SortChoice expected;
    };
    // Known words match whatever their case; "by size" is no known choice and falls back to
    // Organization.
    for (const Case& row : {Case{"zip code", SortChoice::ZipCode}, Case{"FOLLOW UP DATE", SortChoice::FollowUpDate},
                            Case{"by size", SortChoice::Organization}}) {
        WriteKeys(PrintStyle::AddressBook, [&](OXInitFile& settings) { settings.WriteString("Sort By", row.sortBy); });
        EXPECT_EQ(Loaded(PrintStyle::AddressBook).sortBy, row.expected) << row.sortBy;
    }
    WriteKeys(PrintStyle::PhoneBook, [](OXInitFile& settings) {
        // Out of range, 7 phone numbers become all, -5 becomes Critical, 3 pages become 1 and an
        // unknown address becomes Home. The amount of text is stored under the key Degradation.
        settings.WriteShort("Number of Phone Numbers", 7);
        settings.WriteShort("Degradation", -5);
        settings.WriteShort("Pages", 3);
        settings.WriteString("Address", "nowhere");
    });
    const ReportParams book = Loaded(PrintStyle::PhoneBook);
    EXPECT_EQ(book.phoneNumbers, ReportParams::AllPhoneNumbers);
    EXPECT_EQ(book.amountOfText, AmountOfText::Critical);
    EXPECT_EQ(book.pages, 1);
    EXPECT_EQ(book.address, PrintedAddress::Home);

    WriteKeys(PrintStyle::TaskList, [](OXInitFile& settings) { settings.WriteString("Include", "finished"); });
    EXPECT_EQ(Loaded(PrintStyle::TaskList).include, IncludeChoice::Finished);
}

TEST_F(ReportSettings, AnEnvelopeKeepsItsAutomaticPositionsUnderTheAddressSwitches)
{
    params.style = PrintStyle::Envelopes;
    // The automatic flags are stored under keys named for something else: the return position's as
    // Print Both Addresses, the recipient's as Work Address First. The two get opposite values,
    // reversed in the second half, so that a mix-up of the keys would show.
    params.returnPosition.automatic = false;
    params.recipientPosition.automatic = true;
    ASSERT_OK(SaveStyle(params));
    OXInitFile settings;
    ASSERT_TRUE(settings.SelectSection(SettingsSectionOf(PrintStyle::Envelopes)));
    EXPECT_EQ(settings.ReadBool("Print Both Addresses"), false);
    EXPECT_EQ(settings.ReadBool("Work Address First"), true);

    WriteKeys(PrintStyle::Envelopes, [](OXInitFile& keys) {
        keys.WriteBool("Print Both Addresses", true);
        keys.WriteBool("Work Address First", false);
    });
    const ReportParams envelopes = Loaded(PrintStyle::Envelopes);
    EXPECT_TRUE(envelopes.returnPosition.automatic);
    EXPECT_FALSE(envelopes.recipientPosition.automatic);
}

TEST_F(ReportSettings, AReturnAddressKeepsSixteenLines)
{
    params.style = PrintStyle::Envelopes;
    QStringList lines;
    for (int line = 1; line <= 20; ++line)
        lines << QString("Line %1").arg(line);
    params.returnAddress = lines.join(u'\n');
    ASSERT_OK(SaveStyle(params));
    EXPECT_EQ(Loaded(PrintStyle::Envelopes).returnAddress, lines.mid(0, 16).join(u'\n'));
}

TEST_F(ReportSettings, ACustomFormIsNoSavedSettingAndOutlivesASave)
{
    LabelForm form{.height = 2000,
                   .width = 3000,
                   .across = 2,
                   .down = 5,
                   .topMargin = 400,
                   .leftMargin = 300,
                   .columnDistance = 250,
                   .rowDistance = 100};
    // Stored before any SaveStyle, so the form is all that the Labels settings hold when LoadStyle
    // is asked.
    ASSERT_OK(WriteCustomForm(PrintStyle::Labels, form));
    params.style = PrintStyle::Labels;
    EXPECT_FALSE(LoadStyle(params)) << "the custom form alone made Quick Print think that settings were saved";

    const std::vector<LabelForm> offered = OfferedForms(PrintStyle::Labels);
    // The custom form comes after all the supplied ones, which is why back() picks it.
    EXPECT_EQ(offered.size(), SuppliedLabelForms().size() + 1);
    EXPECT_EQ(offered.back(), form);
    params.labelForm = offered.back();
    ASSERT_OK(SaveStyle(params));
    EXPECT_EQ(ReadCustomForm(PrintStyle::Labels), form);
    EXPECT_EQ(Loaded(PrintStyle::Labels).labelForm, form);

    // A supplied form is chosen by its place, and the custom form of the cards is their own.
    params.labelForm = SuppliedLabelForms()[1];
    ASSERT_OK(SaveStyle(params));
    EXPECT_EQ(Loaded(PrintStyle::Labels).labelForm, SuppliedLabelForms()[1]);
    EXPECT_EQ(ReadCustomForm(PrintStyle::RotaryCards), LabelForm{});
}

TEST_F(ReportSettings, FormsInMillimetresAndContinuousFormsAreRead)
{
    OXInitFile settings;
    settings.CreateSection(SettingsSectionOf(PrintStyle::RotaryCards));
    // After name, kind and unit come height, width, labels across, width of the whole form, column
    // pitch and row pitch. Sizes are read into thousandths of an inch: 50.8 mm are 2 inches, or
    // 2000. A distance is the pitch less the label: 107.95 mm are 4250, less 4000 leaves 250; 63.5
    // mm are 2500, less 2000 leaves 500. The record has no number of rows, so down is 1.
    settings.WriteList("CUSTOM", {"Custom", "d", "MM", "50.8", "101.6", "2", "215.9", "107.95", "63.5"});
    ASSERT_OK(settings.Commit());
    const LabelForm form = ReadCustomForm(PrintStyle::RotaryCards);
    EXPECT_FALSE(form.laser);
    EXPECT_EQ(form.height, 2000);
    EXPECT_EQ(form.width, 4000);
    EXPECT_EQ(form.across, 2);
    EXPECT_EQ(form.down, 1);
    EXPECT_EQ(form.columnDistance, 250);
    EXPECT_EQ(form.rowDistance, 500);

    // Written back, the width of the whole form is both labels and the gap between them.
    ASSERT_OK(WriteCustomForm(PrintStyle::RotaryCards, form));
    OXInitFile written;
    ASSERT_TRUE(written.SelectSection(SettingsSectionOf(PrintStyle::RotaryCards)));
    // 2 * 4000 + 250 = 8250, or 8.25 inches, and not the 215.9 mm (8.5 inches) that were read: the
    // total is worked out anew, and in inches.
    EXPECT_EQ(written.ReadList("CUSTOM").value(6).toDouble(), 8.25);
}

TEST_F(ReportSettings, AStoredFormIsHeldAgainstTheSizeOfOneLabel)
{
    struct Case {
        const char* what;
        QStringList record;
        int topMargin, leftMargin, columnDistance, rowDistance;
    };
    // A sheet (L) lists height, width, across, down, top margin, left margin, column pitch and row
    // pitch. A margin or distance may equal the label: a top of 1 on a height of 1, or 6 - 3 = 3
    // on a width of 3. The second sheet exceeds each limit, as with 1.001 over 1 and 6.5 - 3 = 3.5
    // over 3, and gets 500, 188, 125 and 0 instead. A pitch of 0 would make the distance negative,
    // so it is read as 0.
    const Case cases[] = {
        {"a sheet that fits", {"Custom", "L", "in", "1", "3", "2", "5", "1", "3", "6", "2"}, 1000, 3000, 3000, 1000},
        {"a sheet whose margins and distances overrun the label",
         {"Custom", "L", "in", "1", "3", "2", "5", "1.001", "3.5", "6.5", "2.25"},
         500,
         188,
         125,
         0},
        {"a continuous form", {"Custom", "D", "in", "1", "4", "2", "8.5", "4.25", "1.5"}, 0, 200, 250, 500},
        {"a continuous form without a pitch", {"Custom", "D", "in", "1", "4", "2", "8.5", "0", "0"}, 0, 0, 0, 0},
        {"a continuous form of narrow labels", {"Custom", "D", "in", "1", "0.5", "2", "8", "0.5", "1"}, 0, 188, 0, 0},
    };
    for (const Case& test : cases) {
        OXInitFile settings;
        settings.CreateSection(SettingsSectionOf(PrintStyle::Labels));
        settings.WriteList("CUSTOM", test.record);
        // ReadCustomForm is given only the style and reads the stored settings, so the record must
        // be committed first.
        ASSERT_OK(settings.Commit());
        const LabelForm form = ReadCustomForm(PrintStyle::Labels);
        EXPECT_EQ(form.topMargin, test.topMargin) << test.what;
        EXPECT_EQ(form.leftMargin, test.leftMargin) << test.what;
        EXPECT_EQ(form.columnDistance, test.columnDistance) << test.what;
        EXPECT_EQ(form.rowDistance, test.rowDistance) << test.what;
    }
}

TEST_F(ReportSettings, OnlyAFormNamedCustomIsTheCustomForm)
{
    // The two records differ only in their name, so that alone decides the flag.
    for (const auto& [name, custom] : {std::pair{"Custom", true}, {"Wide Sheet", false}}) {
        OXInitFile settings;
        settings.CreateSection(SettingsSectionOf(PrintStyle::Labels));
        settings.WriteList("CUSTOM", {name, "L", "in", "1", "3", "2", "5", "0.5", "0.25", "3.25", "1"});
        ASSERT_OK(settings.Commit());
        EXPECT_EQ(ReadCustomForm(PrintStyle::Labels).custom, custom) << name;
    }
}

TEST(PrintStyles, EachStyleKeepsItsOwnSettingsAndHelpAndEveryViewProposesAListedStyle)
{
    // Both sets span the two lists, so a mail merge style may not share a section or a help topic
    // with a printing style either.
    QSet<QString> sections;
    QSet<int> helps;
    for (const std::span<const PrintStyleInfo> list : {PrintingOptionsStyles(), MailMergeStyles()}) {
        for (const PrintStyleInfo& info : list) {
            // Compares addresses: InfoOf must hand out the entry of the list itself, which also
            // rules out a style listed twice.
            EXPECT_EQ(&InfoOf(info.style), &info) << info.listName;
            // Settings files compare section names without regard to case.
            EXPECT_FALSE(sections.contains(SettingsSectionOf(info.style).toUpper())) << info.listName;
            sections.insert(SettingsSectionOf(info.style).toUpper());
            EXPECT_FALSE(helps.contains(static_cast<int>(info.help))) << info.listName;
            helps.insert(static_cast<int>(info.help));
        }
    }
    // Only the lists of assignees and categories borrow another style's options.
    for (int style = 0; style <= static_cast<int>(PrintStyle::CategoryList); ++style) {
        // The loop ends at CategoryList, so a style numbered after it would not be checked here.
        const PrintStyle printed = static_cast<PrintStyle>(style);
        const bool borrows = printed == PrintStyle::AssigneeList || printed == PrintStyle::CategoryList;
        EXPECT_EQ(InfoOf(printed).style == printed, !borrows) << style;
    }

    // None is put in by hand, so that a listed style is proposed for it too.
    std::vector<ViewType> views{ViewType::None};
    for (const ViewTypeInfo& view : AllViewTypes())
        views.push_back(view.type);
    for (const ViewType view : views) {
        const PrintStyle proposed = StyleForView(view);
        // Mail merge styles do not count: the proposed style must be among the printing options.
        EXPECT_TRUE(std::ranges::any_of(PrintingOptionsStyles(), [proposed](const PrintStyleInfo& info) {
            return info.style == proposed;
        })) << ViewTypeName(view).toStdString();
    }
}
