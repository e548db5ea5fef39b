/*
 * Implements four pages for setting up dialling: the local area code, the modem, dialling through
 * DDE and the names of the call statuses. Controls are made and filled by member initializers,
 * which run before the constructor bodies lay them out. The area code and modem pages pass their
 * values to the preferences in Store, and the status page passes its names to the caller's table.
 * The DDE page differs: it writes its own settings section whenever it is left.
 */
#include "setup/dialer/DialerPages.h"

#include "controls/edits/OXEdit.h"
#include "drivers/modem/ModemLine.h"
#include "engine/settings/OXInitFile.h"
#include "engine/tables/NameTable.h"
#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "setup/SetupTables.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

/// Gives the labels of the forms one width, so that the fields of forms one above the other line up.
void AlignLabels(std::initializer_list<QFormLayout*> forms)
{
    std::vector<QWidget*> labels;
    int widest = 0;
    for (QFormLayout* form : forms) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // A row may have no label, in which case itemAt gives null.
            QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
            if (item && item->widget()) {
                labels.push_back(item->widget());
                widest = std::max(widest, item->widget()->sizeHint().width());
            }
        }
    }
    // A second pass is needed because the widest label is known only after all the forms have been
    // measured.
    for (QWidget* label : labels)
        label->setMinimumWidth(widest);
}

class AreaCodePage : public SetupPage {
public:
    AreaCodePage()
    {
        SetContent(
            Column({Group("Local Area Code", Column({Form({{"&Area Code:", Row({m_code, Stretch})}}), m_include}))}));
    }

    Result Store() override
    {
        // Blanks around the code are dropped, so a box holding just blanks stores an empty area
        // code.
        Preferences().SetLocalAreaCode(m_code->text().trimmed());
        Preferences().SetIncludeAreaCode(m_include->isChecked());
        return Result::Ok;
    }

private:
    static constexpr int AreaCodeLength = 3;

    OXEdit* m_code = CreateEdit("areaCode", AreaCodeLength, Preferences().GetLocalAreaCode());
    QCheckBox* m_include =
        CreateCheckBox("includeAreaCode", "Include when dialing", Preferences().GetIncludeAreaCode());
};

// Shows the dial method and the modem's settings. Every value passes through Show on its way in
// and Store on its way out, so a new setting has to be added to both. The dial method is the
// exception: it has CreateMethodComboBox and StoreMethod.
class ModemPage : public ResettablePage {
public:
    ModemPage()
    {
        SetContent(Form({
            {"&Port:", m_method},
            {"Dial Type:", CreateChoice(m_tone, "tone", {{"Touch Tone", true}, {"Rotary", false}})},
            {"Dialing &Speed:", m_speed},
            {"&Wait for Tone:", m_wait},
            {"&Baud Rate:", m_baudRate},
            {"Pa&rity:", m_parity},
            {"Data Bits:", CreateChoice(m_dataBits, "dataBits", {{"7", 7}, {"8", 8}})},
            {"Stop Bits:", CreateChoice(m_stopBits, "stopBits", {{"1", 1}, {"2", 2}})},
            {"&Initialization String:", m_initString},
        }));
        Show(Preferences().GetModemSettings());
    }

    // Shows a default ModemSettings without storing it. The chosen port or dial method stays as it
    // is.
    void FactorySettings() override { Show({}); }

    Result Store() override
    {
        // The box holds text such as "12 Seconds", of which the leading 12 is taken. Text without
        // a leading number gives 0, which the clamp below then brings into range. Four digits at
        // most keep the conversion from overflowing: "12345" is read as 1234 and then clamped.
        static const QRegularExpression leadingNumber(R"(^\s*\d{1,4})");
        const int wait = leadingNumber.match(m_wait->text()).captured().toInt();
        // Comes first, so that a device without a port ends the call before the modem settings are
        // changed.
        KV_TRY(StoreMethod());
        Preferences().SetModemSettings({
            .baudRate = m_baudRate->currentData().toInt(),
            .parity = static_cast<Parity>(m_parity->currentData().toInt()),
            .dataBits = m_dataBits.checkedId(),
            .stopBits = m_stopBits.checkedId(),
            .toneDialing = m_tone.checkedId() != 0,
            .dialingSpeed = static_cast<DialingSpeed>(m_speed->currentData().toInt()),
            .waitForTone = std::clamp(wait, ModemSettings::ShortestWaitForTone, ModemSettings::LongestWaitForTone),
            .initString = m_initString->text(),
        });
        return Result::Ok;
    }

private:
    static constexpr int WaitLength = 15;
    static constexpr int InitStringLength = 19;
    // The order must match otherNames in CreateMethodComboBox, which pairs the two by index.
    static constexpr DialMethod OtherMethods[] = {DialMethod::Dde, DialMethod::Tapi, DialMethod::Tsapi};

    /// The serial devices, each of which stands for the port that opens it, then the other ways of dialling.
    static QComboBox* CreateMethodComboBox()
    {
        const int method = int(Preferences().GetDialMethod());
        // A dial method below PortCount is itself the number of a serial port; the values from
        // there on are the other methods.
        const bool onPort = method < ModemLine::PortCount;
        QStringList devices = ModemLine::OfferedDevices();
        // The device in use is listed even when it is not among those offered now. Otherwise
        // findData would not find it and the box would open without a selection.
        if (onPort && !devices.contains(ModemLine::DevicePath(method)))
            devices.prepend(ModemLine::DevicePath(method));

        auto* combo = Named<QComboBox>("method");
        // A device's data is its path as a string, whereas the other methods carry an int.
        // StoreMethod tells the two apart by that type.
        for (const QString& device : devices)
            combo->addItem(device, device);
        const QStringList otherNames = {"Use DDE", "Use TAPI", "Use TSAPI"};
        for (int index = 0; index < otherNames.size(); ++index)
            combo->addItem(otherNames[index], int(OtherMethods[index]));
        combo->setCurrentIndex(combo->findData(onPort ? QVariant(ModemLine::DevicePath(method)) : QVariant(method)));
        return combo;
    }

    Result StoreMethod()
    {
        const QVariant chosen = m_method->currentData();
        if (chosen.typeId() != QMetaType::QString) {
            Preferences().SetDialMethod(static_cast<DialMethod>(chosen.toInt()));
            return Result::Ok;
        }
        // A device that no port opens yet takes over the port chosen before, or the first.
        const int before = int(Preferences().GetDialMethod());
        // The second argument is the port to take over: 2 if port 2 was chosen before, but 0 if
        // the earlier method was DDE.
        const Fallible<int> port =
            ModemLine::PortOfDevice(chosen.toString(), before < ModemLine::PortCount ? before : 0);
        KV_TRY(port.Status());
        Preferences().SetDialMethod(static_cast<DialMethod>(*port));
        return Result::Ok;
    }

    /// The last button stands for any value that has none.
    static QLayout* CreateChoice(QButtonGroup& group, const QString& name, const NamedValues& choices)
    {
        QBoxLayout* row = Row({});
        for (const auto& [text, value] : choices) {
            QRadioButton* button = CreateRadioButton(name + QString::number(value), text, false);
            // The value doubles as the button's id, so checkedId gives the setting directly: 1 for
            // "Touch Tone" and 0 for "Rotary".
            group.addButton(button, value);
            // The group is exclusive, so each button unchecks the one before it and the last one
            // ends up checked. This leaves checkedId with a valid value before Show has run.
            button->setChecked(true);
            row->addWidget(button);
        }
        row->addStretch();
        return row;
    }

    static void Select(const QButtonGroup& group, int value)
    {
        // A value without a button leaves the checked one alone. When the page opens with 5 data
        // bits, "8" stays checked from CreateChoice, and Store would write 8.
        if (QAbstractButton* button = group.button(value))
            button->setChecked(true);
    }

    // findData gives -1 for a value that is not listed, and max turns that into the first item: a
    // baud rate of 19200 would show as 300.
    static void Select(QComboBox* combo, int value) { combo->setCurrentIndex(std::max(0, combo->findData(value))); }

    void Show(const ModemSettings& modem)
    {
        Select(m_tone, modem.toneDialing);
        Select(m_speed, int(modem.dialingSpeed));
        // Store reads the number back from the start of this text, so the number has to stay in
        // front.
        m_wait->setText(QString("%1 Seconds").arg(modem.waitForTone));
        Select(m_baudRate, modem.baudRate);
        Select(m_parity, int(modem.parity));
        Select(m_dataBits, modem.dataBits);
        Select(m_stopBits, modem.stopBits);
        m_initString->setText(modem.initString);
    }

    QComboBox* m_method = CreateMethodComboBox();
    QComboBox* m_speed = CreateValueComboBox(
        "speed",
        {{"Slow", int(DialingSpeed::Slow)}, {"Medium", int(DialingSpeed::Medium)}, {"Fast", int(DialingSpeed::Fast)}});
    QComboBox* m_baudRate =
        CreateValueComboBox("baudRate", {{"300", 300}, {"1200", 1200}, {"2400", 2400}, {"9600", 9600}});
    QComboBox* m_parity = CreateValueComboBox("parity", {{"None", int(Parity::None)},
                                                         {"Odd", int(Parity::Odd)},
                                                         {"Even", int(Parity::Even)},
                                                         {"Space", int(Parity::Space)},
                                                         {"Stick", int(Parity::Stick)}});
    OXEdit* m_wait = CreateEdit("wait", WaitLength, {});
    OXEdit* m_initString = CreateEdit("initString", InitStringLength, {});
    // The groups are members, so they are destroyed before the base class deletes the buttons that
    // were laid out on the page.
    QButtonGroup m_tone;
    QButtonGroup m_dataBits;
    QButtonGroup m_stopBits;
};

// Edits the settings for dialling through another program. They live in a settings section of
// their own and not in the preferences, and each control's object name is the key under which its
// value is read and written.
class DdeDialingPage : public ResettablePage {
public:
    DdeDialingPage()
    {
        // Wide enough to show a command with its directory whole.
        const int commandWidth = m_launchCommand->fontMetrics().averageCharWidth() * ShownCommandCharacters;
        m_launchCommand->setMinimumWidth(commandWidth + EditPadding);
        QFormLayout* server = Form({{"&Server Name:", m_server}, {"Launch &Command:", m_launchCommand}});
        QFormLayout* voiceMail = Form({{"&Destination:", m_destination}, {"&Outside Number:", m_outside}});
        // The two forms sit in separate group boxes, so their label columns would not line up by
        // themselves.
        AlignLabels({server, voiceMail});
        SetContent(Column({Group("Telephone Program", Column({server, m_launch})), Group("Voice Mail", voiceMail)}));
    }

    void FactorySettings() override
    {
        // Only the telephone program is reset; the voice mail fields keep their text. As with
        // typed changes, nothing is written until MayLeave.
        m_server->setText(DefaultServer);
        m_launch->setChecked(false);
        m_launchCommand->setText(DefaultLaunchCommand);
    }

    /// This page's settings are kept as soon as it is left, even if the dialog is cancelled later.
    bool MayLeave() override
    {
        OXInitFile settings;
        // The section is selected for writing before the strings go in, since WriteString itself
        // names no section.
        settings.CreateSection(Section);
        // Renaming one of these controls would change its key, and values saved under the old name
        // would no longer be found.
        for (const OXEdit* edit : {m_server, m_launchCommand, m_destination, m_outside})
            settings.WriteString(edit->objectName(), edit->text());
        settings.WriteString(m_launch->objectName(), m_launch->isChecked() ? "1" : "0");
        // A failed commit returns false, which keeps the user on this page and the dialog open.
        return Succeeded(settings.Commit(), text::SettingsNotSaved);
    }

    // Nothing is left to do, because PagedSetupDialog asks MayLeave both on a change of page and
    // before it stores the pages.
    Result Store() override { return Result::Ok; }

private:
    static constexpr char Section[] = "DDE Dialer";
    static constexpr char DefaultServer[] = "AxxConnect";
    /// Found on the search path, as a command typed at a prompt would be.
    static constexpr char DefaultLaunchCommand[] = "axx_conn";
    static constexpr int NameLength = 20;
    static constexpr int CommandLength = 60;
    static constexpr int EditPadding = 16;
    static constexpr int ShownCommandCharacters = 25;

    /// Each control is named after its key.
    static OXEdit* CreateSettingEdit(const QString& key, int length, const QString& fallback = {})
    {
        return CreateEdit(key, length, ReadSettingString(Section, key, fallback));
    }

    OXEdit* m_server = CreateSettingEdit("Server", NameLength, DefaultServer);
    OXEdit* m_launchCommand = CreateSettingEdit("LaunchCmd", CommandLength, DefaultLaunchCommand);
    OXEdit* m_destination = CreateSettingEdit("VoiceMailDivertDest", NameLength);
    OXEdit* m_outside = CreateSettingEdit("VoiceMailDivertOut", NameLength);
    // Any saved text that starts with something other than "0" ticks the box. Without a saved
    // value the fallback "0" leaves it clear.
    QCheckBox* m_launch = CreateCheckBox("Launch", "Launch Server If &Necessary",
                                         !ReadSettingString(Section, "Launch", "0").startsWith('0'));
};

// Edits the names of the call statuses, one box for each. The table is held by reference and must
// outlive the page.
class CallStatusPage : public SetupPage {
public:
    explicit CallStatusPage(OXCallStatus& statuses)
        : m_statuses(statuses)
    {
        QList<FormRow> rows;
        for (int index = 0; index < OXCallStatus::Count; ++index) {
            m_edits << CreateEdit(QString("status%1").arg(index + 1), NameTable::MaxNameLength,
                                  statuses.GetName(index));
            // The ampersand makes the digit a shortcut: "Status &1:" leads to the first box, which
            // holds index 0.
            rows << FormRow{QString("Status &%1:").arg(index + 1), m_edits.last()};
        }
        SetContent(Form(rows));
    }

    Result Store() override
    {
        // The names go into the caller's table object and are not written to the database here;
        // that remains with the caller.
        for (int index = 0; index < m_edits.size(); ++index)
            m_statuses.SetName(index, m_edits[index]->text());
        return Result::Ok;
    }

private:
    OXCallStatus& m_statuses;
    QList<OXEdit*> m_edits;
};

} // namespace

SetupPage* CreateAreaCodePage()
{
    // The page is made without a parent, as are those below, so the caller has to give it one or
    // delete it.
    return new AreaCodePage;
}

ResettablePage* CreateModemPage()
{
    return new ModemPage;
}

ResettablePage* CreateDdeDialingPage()
{
    return new DdeDialingPage;
}

SetupPage* CreateCallStatusPage(OXCallStatus& statuses)
{
    return new CallStatusPage(statuses);
}
