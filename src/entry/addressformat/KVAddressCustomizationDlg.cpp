/*
 * Edits working copies of an address's descriptions and a table of address formats, and puts them
 * into the entry when the dialog closes with OK. Changes to the formats go through ReserveFormats,
 * which locks the table once, and are written together in CanClose. The format list is refilled
 * from the table after each change, and its item data carries the format numbers that the commands
 * work with.
 */
#include "entry/addressformat/KVAddressCustomizationDlg.h"

#include "controls/tabs/OXDlgTabsControl.h"
#include "engine/OXEntry.h"
#include "entry/addressformat/KVAddressCustomizationFormatDlg.h"
#include "entry/questions/LabelQuestions.h"
#include "os/Messages.h"
#include "shell/EntryMessages.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace help {
constexpr HelpContext AddressCustomization{672};
}

namespace {

constexpr int TabRows = 2;

} // namespace

KVAddressCustomizationDlg::KVAddressCustomizationDlg(OXEntry& address, const QStringList& tabs, int startTab,
                                                     QWidget* parent)
    : OXDialog(help::AddressCustomization, parent, "Address Customization")
    , m_entry(address)
    , m_formats(address.Database())
    , m_format(address.Record().address.format)
    , m_formatList(Named<QComboBox>("formats"))
    , m_tabs(Named<OXDlgTabsControl>("startTab"))
    , m_makeDefault(Named<QCheckBox>("makeDefault", "Make these settings the default for new &entries"))
{
    ReportError(m_formats.Load(), "The address formats cannot be read.");
    // The index advances for every phone, labelled or not, so a default stays with its position.
    // Labels "", "Car", "" give default 0, "Car" and default 2.
    for (int index = 0; const KVPhoneField& phone : address.Record().address.phones) {
        const QString standard = m_formats.GetDefaultPhoneDescription(index++);
        m_phoneDescriptions.append(phone.label.isEmpty() ? standard : phone.label);
    }
    // E-mail labels are taken as they are, even when empty; no default is filled in here.
    for (const EmailField& email : address.Record().address.emails)
        m_emailDescriptions.append(email.label);

    // The letters that reach the tabs in the entry dialog do nothing here.
    m_tabs->SetTabs(QStringList(tabs).replaceInStrings("&", QString()), TabRows);
    m_tabs->SelectTab(startTab);
    Body()->addWidget(Group("Address and label &layout", CreateFormatControls()));
    Body()->addLayout(CreateDescriptionButtons());
    Body()->addWidget(Group("Select tab to be displayed when an address is opened.", Column({m_tabs})));
    Body()->addWidget(m_makeDefault);
    // Comes after CreateFormatControls, because filling the list also enables or disables
    // m_delete, which is null until then.
    FillFormatList();
}

QLayout* KVAddressCustomizationDlg::CreateFormatControls()
{
    m_formatList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_delete = CreateButton("delete", "&Delete...", this, [this] { CmDelete(); });
    return Row({m_formatList, CreateButton("add", "&Add...", this, [this] { CmAdd(); }),
                CreateButton("modify", "&Modify...", this, [this] { CmModify(); }), m_delete});
}

QLayout* KVAddressCustomizationDlg::CreateDescriptionButtons()
{
    // Without an answer from the question, value_or keeps the present descriptions.
    const auto editPhones = [this] {
        m_phoneDescriptions = AskPhoneDescriptions(m_phoneDescriptions, this).value_or(m_phoneDescriptions);
    };
    const auto editEmails = [this] {
        m_emailDescriptions = AskEmailDescriptions(m_emailDescriptions, this).value_or(m_emailDescriptions);
    };
    return Row({CreateButton("phoneDescriptions", "Phone Number Descriptions", this, editPhones),
                CreateButton("emailDescriptions", "EMail Address Descriptions", this, editEmails)});
}

// Rebuilds the list from the table and selects by number, not by row, since rows shift when
// formats come and go. After a deletion m_format may still hold the deleted number, so the row is
// looked up by the number of the layout that SelectLayout gives for it.
void KVAddressCustomizationDlg::FillFormatList()
{
    m_formatList->clear();
    for (const KVAddressLayout& format : m_formats.Layouts())
        m_formatList->addItem(format.GetName(), format.GetNumber());
    m_formatList->setCurrentIndex(m_formatList->findData(m_formats.SelectLayout(m_format).GetNumber()));
    // The last format left cannot be deleted, so the list does not become empty through this
    // button.
    m_delete->setEnabled(m_formatList->count() > 1);
}

// With no current row the item data is invalid, and toInt then gives 0.
int KVAddressCustomizationDlg::SelectedFormat() const
{
    return m_formatList->currentData().toInt();
}

/// Not before the first change, so that several users can choose a format at the same time.
bool KVAddressCustomizationDlg::ReserveFormats()
{
    // The lock is taken at most once per dialog. A failed attempt leaves m_reserved false, so the
    // next change tries again.
    if (!m_reserved)
        m_reserved = Succeeded(m_formats.Lock(), "The address formats cannot be changed.");
    return m_reserved;
}

void KVAddressCustomizationDlg::CmAdd()
{
    if (!ReserveFormats())
        return;
    // The format is added before it is edited, because the format dialog finds it by its number.
    // If that dialog is cancelled, the new format is taken out again and the list stays as it was.
    const int number = m_formats.AddFormat().GetNumber();
    if (!KVAddressCustomizationFormatDlg(m_formats, number, this).Execute())
        return ReportError(m_formats.DeleteFormat(number));
    m_format = number;
    FillFormatList();
}

void KVAddressCustomizationDlg::CmModify()
{
    if (ReserveFormats() && KVAddressCustomizationFormatDlg(m_formats, SelectedFormat(), this).Execute())
        FillFormatList();
}

void KVAddressCustomizationDlg::CmDelete()
{
    if (SelectedFormat() == AddressFields::StandardFormat)
        return ShowInformation("This name cannot be deleted.", text::ProductName);
    // The lock comes first, so that the user is not asked to confirm a deletion that cannot be
    // made.
    if (!ReserveFormats() || !ConfirmDelete(m_formatList->currentText()))
        return;
    ReportError(m_formats.DeleteFormat(SelectedFormat()));
    FillFormatList();
}

// Changes the table in memory; CanClose writes it afterwards. Both description lists must hold an
// element for every phone and e-mail position, as they do from the constructor.
void KVAddressCustomizationDlg::StoreDefaults()
{
    for (int index = 0; index < AddressFields::PhoneCount; ++index)
        m_formats.SetDefaultPhoneDescription(index, m_phoneDescriptions[index]);
    for (int index = 0; index < AddressFields::EmailCount; ++index)
        m_formats.SetDefaultEmailDescription(index, m_emailDescriptions[index]);
    m_formats.SetDefaultFormat(SelectedFormat());
}

// Stores in order: the entry's record, the defaults, the formats, then the start tab. A failed
// save is reported but does not keep the dialog open.
bool KVAddressCustomizationDlg::CanClose()
{
    AddressFields& address = m_entry.Record().address;
    address.format = SelectedFormat();
    for (int index = 0; index < AddressFields::PhoneCount; ++index)
        address.phones[index].SetLabel(m_phoneDescriptions[index]);
    for (int index = 0; index < AddressFields::EmailCount; ++index)
        address.emails[index].label = m_emailDescriptions[index];

    // If no format was changed earlier, this is where the lock is first asked for. Without it the
    // defaults are skipped, and the rest is still stored.
    if (m_makeDefault->isChecked() && ReserveFormats())
        StoreDefaults();
    // The lock marks that the table may have been changed; without it there is nothing to write.
    if (m_reserved)
        ReportError(m_formats.WriteChanges(), "The address formats cannot be saved.");

    Preferences().SetAddressStartPage(m_tabs->Caption(m_tabs->GetSelection()));
    ReportError(Preferences().Save(), "The tab to be displayed cannot be saved.");
    return true;
}
