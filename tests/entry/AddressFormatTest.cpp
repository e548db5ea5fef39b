/*
 * Plays scripted sessions against the address format dialogs and checks what reaches the formats,
 * the entry and the preferences. LayoutDriver turns line and place numbers into pixel positions
 * and sends mouse presses and releases to the widgets. A dialog that its steps leave open is
 * finished with OK by Run. Dialogs and messages raised by a click must be announced to script
 * before that click.
 */
#include "PartsFixture.h"

#include "controls/tabs/OXDlgTabsControl.h"
#include "entry/addressformat/KVAddressCustomizationDlg.h"
#include "entry/addressformat/KVAddressCustomizationFormatDlg.h"
#include "entry/addressformat/KVDragNDropLabelLayout.h"
#include "ui/KVPreferences.h"

#include <QScrollBar>
#include <QTest>

using enum AddressField;

namespace {

using AddressFormat = PartsFixture;
using Lines = KVDragNDropLabelLayout::Lines;

const QStringList Tabs{"&Work Address", "Home Address", "Phone Numbers",  "Notes",       "Custom Fields",
                       "Meetings",      "Phone Calls",  "Linked Entries", "Email / Web", "Attachments"};

/// Drags with the mouse, as the user would.
class LayoutDriver {
public:
    // Both members refer into the open dialog, so a driver must not outlive the step that made it.
    explicit LayoutDriver(QDialog& dialog)
        : m_dialog(dialog)
        , m_box(dynamic_cast<KVDragNDropLabelLayout&>(Find(dialog, "layoutBox")))
    {
    }

    const Lines& GetLines() const { return m_box.GetLines(); }
    QPoint On(int line, int place) const { return m_box.FieldRect(line, place).center(); }
    // A drop here starts a new line instead of joining one.
    QPoint Above(int line) const { return m_box.FieldRect(line, 0).topLeft() - QPoint(0, 2); }
    QPoint After(int line) const { return {m_box.width() - 2, On(line, 0).y()}; }
    QPoint Bottom() const { return {m_box.width() / 2, m_box.height() - 2}; }

    void Move(QPoint from, QPoint to) { Drag(m_box, from, to); }
    void Add(int row, QPoint to) { Drag(Find(m_dialog, QString("standardName%1").arg(row)), {1, 1}, to); }

private:
    // Here from is in source's coordinates and to in the layout box's. Qt sends the release to the
    // widget that took the press, so the target is mapped through the screen into source's
    // coordinates.
    void Drag(QWidget& source, QPoint from, QPoint to)
    {
        QTest::mousePress(&source, Qt::LeftButton, {}, from);
        QTest::mouseRelease(&source, Qt::LeftButton, {}, source.mapFromGlobal(m_box.mapToGlobal(to)));
    }

    QDialog& m_dialog;
    KVDragNDropLabelLayout& m_box;
};

} // namespace

TEST_F(AddressFormat, FieldsAreDraggedIntoWithinAndOutOfTheLayout)
{
    KVAddressCustomization formats(db);
    KVAddressLayout format = formats.AddFormat();
    format.SetLines({{FirstName, LastName}, {Company}, {City, Zip}});
    ASSERT_OK(formats.ModifyFormat(format));

    Run(KVAddressCustomizationFormatDlg(formats, format.GetNumber(), nullptr), [](QDialog& dialog) {
        LayoutDriver box(dialog);
        box.Move(box.On(0, 1), box.On(0, 0));
        box.Move(box.On(2, 1), box.Above(0));
        EXPECT_EQ(box.GetLines(), (Lines{{Zip}, {LastName, FirstName}, {Company}, {City}}));
        box.Move(box.On(0, 0), box.After(3));
        box.Move(box.On(1, 0), {-20, 5});
        box.Add(3, box.On(0, 1));

        // Row numbers count visible rows: row 1 is the last name here and Country after scrolling.
        Type(dialog, "caption1", "Surname");
        QScrollBar& scrollBar = Find<QScrollBar>(dialog, "fields");
        scrollBar.setValue(scrollBar.maximum());
        box.Add(4, box.Bottom()); // The follow-up date.
        box.Add(1, box.Bottom());
    });
    const KVAddressLayout& stored = formats.SelectLayout(format.GetNumber());
    EXPECT_EQ(stored.GetLines(), (Lines{{LastName, Initial, FirstName}, {City, Zip}, {Country}}));
    EXPECT_EQ(stored.GetFieldCaption(LastName), "Surname");
}

TEST_F(AddressFormat, AFullLineOrLayoutRefusesAndKeepsTheField)
{
    KVAddressCustomization formats(db);
    Run(KVAddressCustomizationFormatDlg(formats, AddressFields::StandardFormat, nullptr), [](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "formatName").isEnabled());
        LayoutDriver box(dialog);
        for (int count = 0; count < 3; ++count) {
            box.Add(1, box.On(0, 0));
            box.Add(2, box.Bottom());
        }
        SavePicture(dialog, "address-format");
        // A copy, because GetLines refers to the live lines, which would otherwise be compared
        // with themselves below.
        const Lines full = box.GetLines();
        EXPECT_EQ(full.size(), 7U);
        EXPECT_EQ(full.front().size(), 5U);
        box.Move(box.On(1, 0), box.On(0, 2));
        box.Move(box.On(0, 0), box.Above(3));
        EXPECT_EQ(box.GetLines(), full);
    });
}

TEST_F(AddressFormat, CustomizationTakesEffectOnOkOnly)
{
    OXEntry address = NewEntry(EntryType::Address);
    const AddressFields before = address.Record().address;
    // Used for a cancelled and an accepted run. The first add is cancelled, so the second is still
    // offered Format1.
    const auto customize = [&](QDialog& dialog) {
        script.ExpectDialog("Field Names", [](QDialog& format) { Click(format, "cancel"); });
        Click(dialog, "add");
        EXPECT_FALSE(Find(dialog, "delete").isEnabled());
        script.ExpectDialog("Field Names", [&](QDialog& format) {
            EXPECT_EQ(TextOf(format, "formatName"), "Format1");
            // Differs from Standard in case alone, so the refusal shows that names are compared
            // without regard to case.
            Type(format, "formatName", "standard");
            ExpectRefusal(format, "Another format has this name.");
            Type(format, "formatName", "Europe");
            Click(format, "ok");
        });
        Click(dialog, "add");
        script.ExpectDialog("Phone Number Descriptions", [](QDialog& labels) {
            Type(labels, "label4", "Mobile phone");
            SavePicture(labels, "phone-descriptions");
            Click(labels, "ok");
        });
        Click(dialog, "phoneDescriptions");
        Click(dialog, "makeDefault");
        Find<OXDlgTabsControl>(dialog, "startTab").SelectTab(1);
        SavePicture(dialog, "address-customization");
    };
    Run(KVAddressCustomizationDlg(address, Tabs, 0, nullptr), [&](QDialog& dialog) {
        customize(dialog);
        Click(dialog, "cancel");
    });
    // Cancel also discards Europe, although its own dialog was closed with OK.
    EXPECT_EQ(address.Record().address, before);
    EXPECT_EQ(db.AddressFormats().Layouts().size(), 1U);

    Run(KVAddressCustomizationDlg(address, Tabs, 0, nullptr), customize);
    EXPECT_EQ(db.AddressFormats().SelectLayout(address.Record().address.format).GetName(), "Europe");
    // Labels keep ten characters, so "Mobile phone", with twelve, loses two; label4 counts from
    // one, phones from zero.
    EXPECT_EQ(address.Record().address.phones[3].label, "Mobile pho");
    EXPECT_EQ(NewEntry(EntryType::Address).Record().address, address.Record().address);
    // Stored by title, not as index 1.
    EXPECT_EQ(Preferences().GetAddressStartPage(), "Home Address");

    Run(KVAddressCustomizationDlg(address, Tabs, 0, nullptr), [&](QDialog& dialog) {
        Choose(dialog, "formats", "Standard");
        script.ExpectMessage("This name cannot be deleted.", Answer::Ok, text::ProductName);
        Click(dialog, "delete");
        Choose(dialog, "formats", "Europe");
        script.ExpectMessage("delete Europe?", Answer::Yes);
        Click(dialog, "delete");
    });
    // Deleting the format in use returns the entry to the standard one.
    EXPECT_EQ(address.Record().address.format, AddressFields::StandardFormat);
    EXPECT_EQ(db.AddressFormats().Layouts().size(), 1U);
}
