/*
 * Checks how the program loads, polls and switches telephone components, and how calls are
 * dialled, logged and matched to callers. Fake components are registered in place of the built-in
 * ones, each sharing a Line with the test: the test writes a request there, a tick lets the
 * component poll it and call back into the program, and the outcome is read from the same Line.
 * Tests of the built-in components first put back the factories that SetUp saved, and catch what
 * is sent to the desktop with a recording program named xdg-open.
 */
#include "comm/telephone/CallerLookup.h"
#include "comm/telephone/components/ComponentRegistry.h"
#include "engine/settings/OXInitFile.h"
#include "scenarios/entry/EntryScenario.h"
#include "support/RecordingProgram.h"
#include "support/TestDatabase.h"
#include "ui/KVPreferences.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The tests count on one step of this length being enough for a changed dial method to take effect
// or for a component to be polled.
constexpr auto Tick = 500ms;

/// What a test's component was asked to do, and what it is to do at its next poll.
struct Line {
    // Counts constructions, not starts: a component that is shut down and chosen again reaches two
    // startups with one load.
    int loads = 0;
    int startups = 0;
    int shutdowns = 0;

    // Requests for the next poll. Poll resets each one as it takes it, so a request yields one
    // event; an empty number means that nothing rings.
    QString ringFrom;
    bool hangUp = false;
    bool wantsDialer = false;

    // The rows the program offered for the latest ring, replaced at the next one.
    QStringList listed;
    // Becomes null when the window is destroyed, so a test can assert on it before dereferencing
    // it.
    QPointer<OXEntryModify> call;
    // True from a ring until the hang-up; CanShutDown answers with the opposite.
    bool callUp = false;

    /// The calling cards offered, by id. Without any, the component offers no combo boxes.
    QList<std::pair<QString, int>> cards;
};

/// Offers only the line's calling cards.
class CardSelection : public TapiSelection {
public:
    // The combo box may be null. The object then offers nothing and reports card 0.
    CardSelection(QComboBox* card, const QList<std::pair<QString, int>>& cards, int cardId)
        : m_card(card)
    {
        if (!m_card)
            return;
        // The id travels as item data, so the selection is read back by id and not by row: of the
        // cards 1, 2 and 3, the last is in row 2 but reports 3.
        for (const auto& [name, id] : cards)
            m_card->addItem(name, id);
        // Must follow the filling, because the card is searched among the items already in the
        // box.
        UpdateCardList(cardId);
    }

    int GetSelectedLineDevID() const override { return 0; }
    int GetSelectedCardID() const override { return m_card ? m_card->currentData().toInt() : 0; }
    void UpdateAddressList(int) override {}
    void UpdateCardList(int card) override
    {
        // For an id that is not offered, findData gives -1, which clears the selection;
        // GetSelectedCardID then returns 0.
        if (m_card)
            m_card->setCurrentIndex(m_card->findData(card));
    }

private:
    // Borrowed from the caller and not deleted here.
    QComboBox* m_card;
};

/// A telephone that rings: it looks the caller up and logs the call, as a real one reports an incoming call.
class RingingComponent : public TapiComponent {
public:
    explicit RingingComponent(std::shared_ptr<Line> line)
        : m_line(std::move(line))
    {
        // Counts through the member, as the parameter was emptied by the move.
        ++m_line->loads;
    }

    // The callbacks are kept by address, so they must stay alive until Shutdown drops them.
    void Startup(TelephonyCallbacks& callbacks) override
    {
        ++m_line->startups;
        m_callbacks = &callbacks;
    }

    void Shutdown() override
    {
        ++m_line->shutdowns;
        m_callbacks = nullptr;
    }

    // Takes the requests in a fixed order: dialer, ring, hang-up. A ring and a hang-up set before
    // the same poll therefore start the call and then stop it.
    void Poll() override
    {
        // A component can exist without being started, either before Startup or after Shutdown,
        // and has nobody to report to then.
        if (!m_callbacks)
            return;
        // The flag is cleared before the callback runs, so a poll arriving while the callback is
        // still busy would not ask a second time.
        if (std::exchange(m_line->wantsDialer, false))
            m_callbacks->TelRequestPhoneDialer();
        if (!m_line->ringFrom.isEmpty())
            Ring(std::exchange(m_line->ringFrom, {}));
        if (std::exchange(m_line->hangUp, false)) {
            m_callbacks->TelStopCallTimer(m_line->call);
            m_line->callUp = false;
        }
    }

    // Refuses while a call is up; the exit test relies on this to get the program's question about
    // disconnecting.
    bool CanShutDown() override { return !m_line->callUp; }
    // Returns null without cards, which the tests expect to show as a dial code dialog with no
    // card box. The first two combo boxes are ignored.
    std::unique_ptr<TapiSelection> NewOXTapiComboboxes(QComboBox*, QComboBox*, QComboBox* card, int cardId) override
    {
        if (m_line->cards.isEmpty())
            return nullptr;
        return std::make_unique<CardSelection>(card, m_line->cards, cardId);
    }
    // Outgoing calls are not acted out here: tests that reach the dialling window put the built-in
    // component back first.
    int CreateDialingDlg(const DialRequest&, QWidget*) override { return NotRun; }

private:
    void Ring(const QString& number)
    {
        // This list lives only for the duration of the call, so the row texts are copied into the
        // Line for the test to read.
        QListWidget callers;
        m_callbacks->TelFillCallerList(callers, number, true);
        m_line->listed.clear();
        for (int row = 0; row < callers.count(); ++row)
            m_line->listed << callers.item(row)->text();
        // The first row decides who the call is linked to. For Ann's number that is her own row,
        // ahead of "None of the above."; for an unknown number it is the message row, and the call
        // must end up linked to nobody. The program has to supply at least one row, since item(0)
        // is dereferenced unchecked.
        const EntryId caller = callers.item(0)->data(Qt::UserRole).value<EntryId>();
        m_line->call = m_callbacks->TelCreateCallLog(true, caller, nullptr, nullptr, {}, number);
        m_line->callUp = true;
    }

    // Shared by the fixture, the registered factory and the component, so the record lasts as long
    // as any of them.
    std::shared_ptr<Line> m_line;
    // Set only between Startup and Shutdown.
    TelephonyCallbacks* m_callbacks = nullptr;
};

class Components : public EntryScenario {
protected:
    void SetUp() override
    {
        // Registered before the base set-up runs, so the fakes are already in place for whatever
        // it starts. The braces evaluate left to right, which puts the TAPI factory at index 0 and
        // the TSAPI one at index 1, as UseBuiltIn expects.
        m_builtIn = {Use(component::Tapi, tapi), Use(component::Tsapi, tsapi)};
        EntryScenario::SetUp();
        Preferences().SetLocalAreaCode("206");
    }

    void TearDown() override
    {
        UseBuiltIn(component::Tapi);
        UseBuiltIn(component::Tsapi);
    }

    // Hands back what Register returns, which SetUp keeps as the factory to restore. The lambda
    // holds the Line by shared pointer, so every component it makes reports into the same record.
    static ComponentRegistry::Factory Use(const QString& name, std::shared_ptr<Line> line)
    {
        return ComponentRegistry::Register(name, [line] { return std::make_unique<RingingComponent>(line); });
    }

    // Knows two names only: anything other than the TAPI name selects the second saved factory.
    void UseBuiltIn(const QString& name)
    {
        ComponentRegistry::Register(name, m_builtIn.value(name == component::Tapi ? 0 : 1));
    }

    void ChooseMethod(DialMethod method)
    {
        // The preference alone switches nothing; the program acts on it at the tick that follows.
        Preferences().SetDialMethod(method);
        PassTime(Tick);
    }

    /// Dials a typed number from the Phone Dialer, and hands the dialling window to `inDialling`.
    void DialTyped(const QString& number, const DialogScript::Step& inDialling)
    {
        // Captures by copy, so the step and the number do not depend on the reference parameters.
        script.ExpectDialog("Phone Dialer", [=, this](QDialog& dialer) {
            Type(dialer, "number", number);
            // Queued before the click, because the click is what opens the dialling window.
            script.ExpectDialog("Dialing...", inDialling);
            Click(dialer, "dial");
        });
        Trigger(Command::Dialer);
        Settle();
    }

    /// The built-in components hand the call over once their window shows.
    static bool HandedOver(QDialog& dialling)
    {
        auto& logCall = Find<QPushButton>(dialling, "logCall");
        // Waits in up to 100 steps of 10 ms, about a second, with events still processed so that
        // the window can progress. The result is the button's final state, so false means the time
        // ran out.
        for (int wait = 0; wait < 100 && !logCall.isEnabled(); ++wait)
            QTest::qWait(10);
        return logCall.isEnabled();
    }

    // Created with the fixture object, so both records exist when SetUp passes them to the
    // factories.
    std::shared_ptr<Line> tapi = std::make_shared<Line>();
    std::shared_ptr<Line> tsapi = std::make_shared<Line>();

private:
    QList<ComponentRegistry::Factory> m_builtIn;
};

} // namespace

TEST_F(Components, AMissingComponentIsSaidOnceAndAgainWhenDialled)
{
    const struct {
        DialMethod method;
        const char* name;
        const char* message;
    } cases[] = {
        {DialMethod::Tapi, component::Tapi, "TAPI Component Not Available"},
        {DialMethod::Tsapi, component::Tsapi,
         "Novell Telephony Services are not available.  Please contact your network administrator or Novell "
         "representative."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // An empty factory makes the component unavailable.
        ComponentRegistry::Register(test.name, {});
        // One message is queued for three ticks, the first of them inside ChooseMethod, so a
        // message repeated at each tick would find no script waiting.
        script.ExpectMessage(test.message);
        ChooseMethod(test.method);
        PassTime(Tick);
        PassTime(Tick);
        EXPECT_TRUE(script.IsFinished());

        script.ExpectDialog("Phone Dialer", [this, &test](QDialog& dialer) {
            Type(dialer, "number", "555-0100");
            // Dialling must repeat the message although it was already shown when the method was
            // chosen.
            script.ExpectMessage(test.message);
            Click(dialer, "dial");
        });
        Trigger(Command::Dialer);
        EXPECT_TRUE(script.IsFinished());
    }
}

TEST_F(Components, ChoosingAnotherMethodShutsOneComponentDownAndStartsTheOtherAtTheNextTick)
{
    ChooseMethod(DialMethod::Tapi);
    EXPECT_EQ(tapi->startups, 1);
    // A component is not even constructed until its method is chosen.
    EXPECT_EQ(tsapi->loads, 0);

    ChooseMethod(DialMethod::Tsapi);
    EXPECT_EQ(tapi->shutdowns, 1);
    EXPECT_EQ(tsapi->startups, 1);

    // The one shut down stayed loaded.
    ChooseMethod(DialMethod::Tapi);
    EXPECT_EQ(tapi->startups, 2);
    EXPECT_EQ(tapi->loads, 1);
    EXPECT_EQ(tsapi->shutdowns, 1);

    // Either component may ask for the Phone Dialer; it opens at a tick of the main timer.
    tapi->wantsDialer = true;
    script.ExpectDialog("Phone Dialer", [](QDialog& dialer) { Click(dialer, "cancel"); });
    PassTime(Tick);
    EXPECT_TRUE(script.IsFinished());
    // A further tick with nothing scripted: the dialer request was used up and must not open a
    // second dialog.
    PassTime(Tick);
}

TEST_F(Components, ARingingComponentLogsTheIncomingCallLinkedToTheCallerFoundByNumber)
{
    const EntryId ann = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
    const EntryId bo = AddAddress(CurrentDatabase(), "Bo", "Chan", "");
    EditEntry(CurrentDatabase(), ann,
              [](EntryRecord& record) { record.address.phones[1].SetNumber("(503) 555-0100", "206"); });
    EditEntry(CurrentDatabase(), bo,
              [](EntryRecord& record) { record.address.phones[0].SetNumber("503-555-0199", "206"); });
    ChooseMethod(DialMethod::Tapi);

    tapi->ringFrom = "503.555.0100";
    PassTime(Tick);
    EXPECT_THAT(tapi->listed, testing::ElementsAre("(503) 555-0100\tLee, Ann", "None of the above."));
    ASSERT_TRUE(tapi->call);

    // The program does not end under a call without asking.
    script.ExpectMessage("Exiting may cause disconnection of telephone call.  Exit now?", Answer::No);
    // Answering No keeps the program and the call going, which the hang-up below needs.
    EXPECT_FALSE(Exit());

    // Hanging up stops the call's timer.
    EXPECT_FALSE(Find<QRadioButton>(*tapi->call, "timerOff").isChecked());
    tapi->hangUp = true;
    PassTime(Tick);
    EXPECT_TRUE(Find<QRadioButton>(*tapi->call, "timerOff").isChecked());
    const EntryId call = Save(*tapi->call);
    const EntryRecord logged = Stored(call);
    EXPECT_TRUE(logged.incoming);
    // The call rang as 503.555.0100 but is logged in the form (503) 555-0100.
    EXPECT_EQ(logged.call.phone.GetPart(PhonePart::Number), "(503) 555-0100");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(ann), testing::ElementsAre(call));

    // A caller who is not in the database is said so, and the call is linked to nobody.
    tapi->ringFrom = "555-0123";
    PassTime(Tick);
    EXPECT_THAT(tapi->listed, testing::ElementsAre("Caller is not yet in the database."));
    ASSERT_TRUE(tapi->call);
    EXPECT_TRUE(CurrentDatabase().LinkedEntries(Save(*tapi->call)).empty());
}

TEST_F(Components, CallersAreFoundByNumberThenByExchangeThenByExtension)
{
    const EntryId ann = AddAddress(CurrentDatabase(), "Ann", "Lee", "");
    const EntryId bo = AddAddress(CurrentDatabase(), "Bo", "Chan", "");
    EditEntry(CurrentDatabase(), ann, [](EntryRecord& record) {
        // Ann's number and her extension are in different phone slots, so a match by extension has
        // to look beyond the first slot.
        record.address.phones[0].SetNumber("+44 20 7946 0958", "206");
        record.address.phones[1].SetExtension("1234");
    });
    EditEntry(CurrentDatabase(), bo, [](EntryRecord& record) {
        record.address.phones[0].SetNumber("(206) 555-0142", "206");
        record.address.phones[0].SetExtension("123");
    });
    // 555.0142 matches Bo once the local code 206 from SetUp is supplied, and 206 555 0111 shares
    // only his area code and exchange. The digits 123 equal his extension, which keeps Ann's 1234
    // out, whereas 12 equals neither and begins both.
    const struct {
        const char* number;
        std::vector<EntryId> found;
    } cases[] = {
        {"555.0142", {bo}},            // with the local area code
        {"+44 (20) 7946-0958", {ann}}, // other punctuation
        {"+44 20 7946 0111", {ann}},   // one exchange
        {"206 555 0111", {bo}},
        {"123", {bo}},     // the exact extension first
        {"12", {bo, ann}}, // then the beginning of one
        {"1234567", {}},   // too long for an extension
        {"999", {}},
    };
    for (const auto& test : cases) {
        std::vector<EntryId> found;
        for (const CallerMatch& caller : FindCallersByNumber(CurrentDatabase(), test.number))
            found.push_back(caller.entry);
        // Both sides are sorted because the order of the matches is not being tested.
        std::ranges::sort(found);
        std::vector<EntryId> expected = test.found;
        std::ranges::sort(expected);
        EXPECT_EQ(found, expected) << test.number;
    }
}

TEST_F(Components, TheTapiComponentHandsTheNumberToTheDesktopAndLogsTheCall)
{
    // Has to precede ChooseMethod, whose tick creates the component from whichever factory is
    // registered then.
    UseBuiltIn(component::Tapi);
    RecordingProgram opener("xdg-open");
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
    EditEntry(CurrentDatabase(), address,
              [](EntryRecord& record) { record.address.phones[0].SetNumber("+44 20 7946 0000", "206"); });
    // The number is never typed in this test; the dialer takes it from the selected address.
    Select({address});
    ChooseMethod(DialMethod::Tapi);

    script.ExpectDialog("Phone Dialer", [this](QDialog& dialer) {
        EXPECT_EQ(TextOf(dialer, "tapiLine"), "Desktop telephone handler");
        SavePicture(dialer, "phone-dialer-tapi");
        script.ExpectDialog("Dialing...", [](QDialog& dialling) {
            ASSERT_TRUE(HandedOver(dialling));
            SavePicture(dialling, "dialing-tapi");
            Click(dialling, "logCall");
        });
        Click(dialer, "dial");
    });
    Trigger(Command::Dialer);
    Settle();

    // The number goes as stored: the desktop's program applies its own rules to an international number.
    EXPECT_EQ(opener.TakeArguments(), QStringList{"tel:+44-(20)-7946-0000"});
    const EntryId call = Save(TopDialog());
    EXPECT_FALSE(Stored(call).incoming);
    // The log has the number with spaces, while the tel: address above has a hyphen in place of
    // each one.
    EXPECT_EQ(Stored(call).call.phone.GetPart(PhonePart::Number), "+44 (20) 7946-0000");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), testing::ElementsAre(call));
}

TEST_F(Components, ACallThatNoProgramOfTheDesktopTakesIsNotReportedAsDialled)
{
    UseBuiltIn(component::Tapi);
    constexpr int NoProgramForTheAddress = 3;
    RecordingProgram opener("xdg-open", {}, NoProgramForTheAddress);
    ChooseMethod(DialMethod::Tapi);

    DialTyped("555-0100", [&opener](QDialog& dialling) {
        EXPECT_EQ(opener.TakeArguments(), QStringList{"tel:555-0100"});
        auto& logCall = Find<QPushButton>(dialling, "logCall");
        // The refusal can arrive after the window is shown, so the button is awaited instead of
        // read once. By default qWaitFor gives up after five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !logCall.isEnabled(); }));
        EXPECT_THAT(TextOf(dialling, "status").toStdString(),
                    testing::HasSubstr("No program of this desktop takes tel: addresses"));
        Click(dialling, "cancel");
    });
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(Components, TheTsapiComponentAsksForItsServerAndUserAndDialsASipAddress)
{
    UseBuiltIn(component::Tsapi);
    RecordingProgram opener("xdg-open");
    script.ExpectDialog("TSAPI User / Device", [this](QDialog& account) {
        Type(account, "server", "pbx.example.com/calls?to=");
        Type(account, "user", "ann");
        // A server with a path and a query is turned down with this message and the dialog stays
        // open, so the name can be typed again.
        script.ExpectMessage("Enter the name of the telephony server");
        Click(account, "ok");
        Type(account, "server", "pbx.example.com");
        SavePicture(account, "tsapi-account");
        Click(account, "ok");
    });
    ChooseMethod(DialMethod::Tsapi);
    EXPECT_EQ(ReadSettingString("TSAPI", "Server"), "pbx.example.com");

    DialTyped("555-0100", [](QDialog& dialling) {
        ASSERT_TRUE(HandedOver(dialling));
        EXPECT_THAT(TextOf(dialling, "status").toStdString(), testing::HasSubstr("calling as ann"));
        Click(dialling, "cancel");
    });
    // The hyphen of 555-0100 is dropped in a sip: address, unlike in the tel: address of the TAPI
    // component, and the server entered above follows the @.
    EXPECT_EQ(opener.TakeArguments(), QStringList{"sip:5550100@pbx.example.com"});

    // Another user: the stored one is forgotten, and the component asks again when it starts at the next tick.
    script.ExpectDialog("Phone Dialer", [](QDialog& dialer) {
        Click(dialer, "changeTsapiUser");
        // The stored section is gone as soon as the button is clicked, before the dialer closes.
        EXPECT_FALSE(OXInitFile().SelectSection("TSAPI"));
        Click(dialer, "cancel");
    });
    Trigger(Command::Dialer);
    script.ExpectDialog("TSAPI User / Device", [](QDialog& account) {
        // An empty field shows that the earlier server is not offered again.
        EXPECT_EQ(TextOf(account, "server"), "");
        Click(account, "cancel");
    });
    PassTime(Tick);
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(Components, TheDialCodeOfANumberComesWithItsCallingCardWhenDiallingThroughTapi)
{
    tapi->cards = {{"Home card", 1}, {"Office card", 2}, {"Prepaid", 3}};
    const EntryId id = AddAddress(CurrentDatabase(), "Ann", "Lee", "");
    EditEntry(CurrentDatabase(), id, [](EntryRecord& record) {
        record.address.phones[0].SetNumber("(503) 555-0100", "206");
        // Card 2 is the middle one offered, so finding "Office card" selected below proves that
        // the stored id was looked up and not just the first row shown.
        record.address.phones[0].callingCard = 2;
    });
    ChooseMethod(DialMethod::Tapi);

    script.ExpectDialog("Dial Code And Calling Card", [](QDialog& shown) {
        EXPECT_EQ(TextOf(shown, "tapiCard"), "Office card");
        // The card alone: the line and its address are the Phone Dialer's.
        EXPECT_EQ(shown.findChild<QComboBox*>("tapiLine"), nullptr);
        SavePicture(shown, "entry-dial-code-card");
        // The steps run in order, with "ok" last to accept both choices.
        Perform(shown, {"tapiCard=Prepaid", "dialCode=No Dial Code", "ok"});
    });
    Perform(Modify(id), {"#Phone Numbers", "phone1DialCode"});
    const KVPhoneField chosen = Stored(Save(TopDialog())).address.phones[0];
    EXPECT_EQ(chosen.callingCard, 3);
    EXPECT_EQ(chosen.dialCode, KVPhoneField::NoDialCode);

    // Without the cards, or with another dial method, the number keeps its card.
    const struct {
        DialMethod method;
        bool offersCards;
        const char* title;
    } cases[] = {
        {DialMethod::Tapi, false, "Dial Code And Calling Card"},
        {DialMethod::Com1, true, "Dial Codes"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.title);
        if (!test.offersCards)
            tapi->cards.clear();
        ChooseMethod(test.method);
        script.ExpectDialog(test.title, [](QDialog& shown) {
            EXPECT_EQ(shown.findChild<QComboBox*>("tapiCard"), nullptr);
            Perform(shown, {"dialCode=Default Dial Code", "ok"});
        });
        Perform(Modify(id), {"#Phone Numbers", "phone1DialCode"});
        const KVPhoneField kept = Stored(Save(TopDialog())).address.phones[0];
        // The dialog had no card box to read, so saving must leave the 3 stored earlier, while the
        // dial code chosen in the same dialog does change.
        EXPECT_EQ(kept.callingCard, 3);
        EXPECT_EQ(kept.dialCode, KVPhoneField::DefaultDialCode);
    }
}
