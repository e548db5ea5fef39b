/*
 * Lets the user choose or type a number and a dial code, and turns them into a dial request. With
 * an address, choosing a line of the list fills in the number, the code and, under TAPI, the
 * calling card. The two dial buttons differ only in a flag that they set before accept; CanClose
 * reads it, builds the request and hands it to DialNumber while the dialog still exists. Log Call
 * opens a phone log entry instead and rejects the dialog.
 */
#include "comm/telephone/OXDialDlg.h"

#include "comm/telephone/DialString.h"
#include "comm/telephone/Dialling.h"
#include "comm/telephone/PhoneLog.h"
#include "comm/telephone/TelephonyComponents.h"
#include "comm/telephone/components/DesktopTelephone.h"
#include "engine/record/EntrySummary.h"
#include "entry/questions/OXDialCodes.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr HelpContext DialerHelp{545};
constexpr int TypedNumberLength = 35;
constexpr int OfferedNumberLength = 40;
constexpr int KeypadColumns = 3;
constexpr int KeySize = 30;
constexpr int KeyGap = 3;
constexpr QStringView KeypadKeys = u"123456789*0#";

QString NameOf(const AddressFields& address)
{
    const QString person = JoinNonEmpty({address.firstName, address.lastName}, " ");
    return JoinNonEmpty({person, address.company}, " - ");
}

/// What the field dials: its number, or else its extension.
QString DialledText(const KVPhoneField& phone)
{
    return phone.HasNumber() ? phone.GetPart(PhonePart::Number) : phone.GetExtension().left(OfferedNumberLength);
}

QString DisplayedText(const KVPhoneField& phone)
{
    return JoinNonEmpty({phone.GetPart(PhonePart::Complete), phone.label}, "  ");
}

void AddField(QBoxLayout* fields, const QString& label, QWidget* field)
{
    fields->addWidget(CreateLabel(label, field));
    fields->addWidget(field);
}

} // namespace

OXDialDlg::OXDialDlg(QWidget* parent, const QString& number, std::optional<OXEntry> entry)
    : OXDialog(DialerHelp, parent, "Phone Dialer", QDialogButtonBox::Cancel)
    , m_entry(std::move(entry))
    , m_name(Named<QLabel>("name"))
    , m_phones(Named<QListWidget>("phones"))
    , m_number(Named<QLineEdit>("number"))
    , m_codes(Named<QComboBox>("dialCodes"))
{
    m_name->setTextFormat(Qt::PlainText);
    m_number->setMaxLength(TypedNumberLength);
    OXDialCodes(m_codes).FillList(KVPhoneField::DefaultDialCode);

    // Each label stands above its field, and the fields spread over the height of the keypad beside them, so
    // that a dialer without an address has no empty band under its two fields. Without an address the name and
    // its numbers stay hidden, but the layout takes them all the same, so that the dialog owns them.
    QLabel* phonesLabel = CreateLabel("&Phone Numbers", m_phones);
    QBoxLayout* fields = Column({m_name, phonesLabel, m_phones});
    if (!m_entry) {
        const std::array<QWidget*, 3> unused{m_name, phonesLabel, m_phones};
        for (QWidget* widget : unused)
            widget->hide();
    }
    AddField(fields, "&Number To Dial", m_number);
    fields->addStretch();
    AddField(fields, "Dial &Codes", m_codes);
    const DialMethod method = Preferences().GetDialMethod();
    if (method == DialMethod::Tapi)
        AddTapiLines(fields);
    Body()->addLayout(Row({fields, CreateKeypad()}));

    m_dial = AddButton("dial", "&Dial", [this] {
        m_dialExtension = false;
        accept();
    });
    m_dialExtensionButton = AddButton("dialExtension", "Dial E&xt", [this] {
        m_dialExtension = true;
        accept();
    });
    AddButton("logCall", "&Log Call", [this] { CmLogCall(); });
    if (!m_entry)
        AddButton("last", "La&st", [this] { m_number->setText(Preferences().GetLastDialedNumber()); });
    if (method == DialMethod::Tsapi)
        AddButton("changeTsapiUser", "Change TSAPI User / Device", [this] { CmChangeTsapiUser(); });
    m_dial->setDefault(true);
    m_dialExtensionButton->setEnabled(false);

    // Both connections must stand before the fields are filled: choosing row 0 runs ShowField,
    // whose setText runs EnableDial. Both use the dial buttons, which therefore exist by now.
    connect(m_number, &QLineEdit::textChanged, this, &OXDialDlg::EnableDial);
    connect(m_phones, &QListWidget::currentRowChanged, this, &OXDialDlg::ShowField);
    if (m_entry)
        ListPhoneFields();
    else
        m_number->setText(number);
    // QLineEdit sends no textChanged when an empty field is given an empty text, so the button is
    // set once directly.
    EnableDial();
}

// The header only declares TapiSelection, and unique_ptr needs the whole type to delete it, so the
// destructor is defined here.
OXDialDlg::~OXDialDlg() = default;

QLayout* OXDialDlg::CreateKeypad()
{
    auto* keypad = new QGridLayout;
    keypad->setSpacing(KeyGap);
    for (int position = 0; position < KeypadKeys.size(); ++position) {
        const QString key = KeypadKeys.mid(position, 1).toString();
        auto* button = Named<QToolButton>("key" + key);
        button->setText(key);
        button->setFixedSize(KeySize, KeySize);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, key] { Press(key); });
        // Position 10, the key 0, lands in row 10 / 3 = 3 and column 10 % 3 = 1, the middle of the
        // last row.
        keypad->addWidget(button, position / KeypadColumns, position % KeypadColumns);
    }
    // The row after the last keys takes up the spare height, so the keys stay together at the top.
    keypad->setRowStretch(keypad->rowCount(), 1);
    return keypad;
}

void OXDialDlg::AddTapiLines(QBoxLayout* fields)
{
    TelephonyComponents* components = TelephonyComponents::Get();
    auto line = std::make_unique<QComboBox>();
    auto address = std::make_unique<QComboBox>();
    auto card = std::make_unique<QComboBox>();
    // The card of the number chosen is selected once the numbers are listed.
    if (components)
        m_tapiLines =
            components->CreateTapiComboboxes(line.get(), address.get(), card.get(), TapiSelection::DefaultCard);
    // Without the component or its selection, the unique_ptrs delete the combo boxes on return and
    // the dialog has no TAPI rows.
    if (!m_tapiLines)
        return;
    line->setObjectName("tapiLine");
    address->setObjectName("tapiAddress");
    card->setObjectName("tapiCard");
    // Connected only now, since the lambda uses m_tapiLines, which is null until
    // CreateTapiComboboxes has returned.
    connect(line.get(), &QComboBox::currentIndexChanged, this,
            [this] { m_tapiLines->UpdateAddressList(m_tapiLines->GetSelectedLineDevID()); });
    const std::pair<const char*, QComboBox*> rows[] = {
        {"TAPI Line D&evice", line.release()},
        {"TAPI &Address", address.release()},
        {"&TAPI Calling Card", card.release()},
    };
    for (const auto& [label, combo] : rows)
        AddField(fields, label, combo);
}

/// The component starts again at the next tick, and asks for its server and user.
void OXDialDlg::CmChangeTsapiUser()
{
    // With no component there is nothing to stop; the account is forgotten all the same.
    if (TelephonyComponents* components = TelephonyComponents::Get())
        components->StopTelephonyServices(false);
    ReportError(TsapiAccount::Forget(), "The telephony user cannot be changed.");
}

void OXDialDlg::ListPhoneFields()
{
    const EntryRecord& record = m_entry->Record();
    m_name->setText(NameOf(record.address));
    for (int index = 0; index < std::ssize(record.address.phones); ++index) {
        const KVPhoneField& phone = record.address.phones[index];
        // Empty fields get no line, so rows and field indexes can differ: with fields 0 and 2
        // filled and 1 empty, m_fields holds 0 and 2, and row 1 stands for field 2.
        if (phone.IsEmpty())
            continue;
        m_phones->addItem(DisplayedText(phone));
        m_fields.append(index);
    }
    // Raised before a row is chosen, or ShowField's text would be cut to the 35 characters of a
    // typed number.
    m_number->setMaxLength(OfferedNumberLength);
    if (!m_fields.isEmpty())
        m_phones->setCurrentRow(0);
    FitListToPhoneFields();
}

/// Room for every phone field of an address, and no more.
void OXDialDlg::FitListToPhoneFields()
{
    // sizeHintForRow gives -1 for an empty list, so the font's line spacing is used then.
    const int line = m_phones->count() > 0 ? m_phones->sizeHintForRow(0) : m_phones->fontMetrics().lineSpacing();
    m_phones->setFixedHeight(line * AddressFields::PhoneCount + 2 * m_phones->frameWidth());
}

void OXDialDlg::ShowField(int position)
{
    if (position < 0 || position >= m_fields.size())
        return;
    const KVPhoneField& phone = m_entry->Record().address.phones[m_fields[position]];
    OXDialCodes(m_codes).SelectCode(phone.dialCode);
    if (m_tapiLines)
        m_tapiLines->UpdateCardList(phone.callingCard);
    m_dialExtensionButton->setEnabled(!phone.GetExtension().isEmpty());
    m_number->setText(DialledText(phone));
    m_number->selectAll();
    m_number->setFocus();
}

// Null without an address or a chosen row. The pointer leads into the record of m_entry, so it
// holds only while that record is left as it is.
const KVPhoneField* OXDialDlg::SelectedField() const
{
    const int position = m_phones->currentRow();
    if (!m_entry || position < 0 || position >= m_fields.size())
        return nullptr;
    return &m_entry->Record().address.phones[m_fields[position]];
}

void OXDialDlg::EnableDial()
{
    m_dial->setEnabled(!m_number->text().trimmed().isEmpty());
}

void OXDialDlg::Press(const QString& key)
{
    // QLineEdit::insert replaces selected text, so the first key after ShowField starts a new
    // number; later keys go in at the cursor, up to the maximum length.
    m_number->insert(key);
    m_number->setFocus();
}

bool OXDialDlg::CanClose()
{
    // Either button is enough: with the number cleared, the chosen field's extension can still be
    // dialled.
    if (!m_dial->isEnabled() && !m_dialExtensionButton->isEnabled())
        return false;
    const KVPhoneField* phone = SelectedField();
    DialRequest request{.entry = m_entry ? &*m_entry : nullptr, .phone = phone, .tapiLines = m_tapiLines.get()};
    if (m_dialExtension && phone) {
        // An extension goes out as it is, without dial code or dial rules, and typedNumber stays
        // empty.
        request.dialString = phone->GetExtension();
    } else {
        request.typedNumber = m_number->text();
        request.dialString = BuildDialString(request.typedNumber, OXDialCodes(m_codes).GetSelectedCode(),
                                             DialRulesOf(CurrentDatabase(), Preferences()));
    }
    DialNumber(request, this);
    return true;
}

void OXDialDlg::CmLogCall()
{
    // CallPartyOf uses the typed text only without an entry, or for one that is neither an address
    // nor a phone call. For an address the log gets the chosen field's own number, even if the
    // user changed the text.
    StartPhoneLogEntry(CallPartyOf(m_entry ? &*m_entry : nullptr, SelectedField(), m_number->text()), false);
    reject();
}
