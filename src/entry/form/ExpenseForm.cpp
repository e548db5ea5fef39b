/*
 * Shows an expense as one of three kinds, entertainment, mileage or plain, and stores only what
 * belongs to the chosen one. The type box drives everything: IsKind reads it, ShowExpenseKind
 * shows or hides rows by it, and Read picks its path by it. Money is handled in whole hundredths,
 * and for mileage the amount is worked out from distance and rate. While the user types,
 * ShowMileageTotal only updates the display; the record gets its values in Read.
 */
#include "entry/form/ExpenseForm.h"

#include "controls/edits/KVComboBox.h"
#include "controls/edits/NumberEdits.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/tables/NameTable.h"
#include "entry/form/Fields.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr int LocationLimit = 39;
constexpr int WithLimit = 99;
constexpr int PurposeLimit = 39;
constexpr int ThousandthsPerHundredth = 10;
constexpr int RateCharacters = 7;

/// In hundredths. A text that reads as money is shown again in its standard form.
std::optional<qint64> ReadMoney(OXEdit& edit, OnInvalid onInvalid = OnInvalid::Beep)
{
    const ParsedValue value = edit.ParseText({.allowEmpty = true}, onInvalid);
    if (!value)
        return std::nullopt;
    // The parser counts in thousandths and the division cuts off: 12.345 arrives as 12345 and
    // becomes 1234, shown as 12.34.
    const qint64 hundredths = value.number / ThousandthsPerHundredth;
    edit.setText(FormatMoney(hundredths));
    return hundredths;
}

// Silent on bad input, so each caller decides whether to tell the user.
std::optional<int> ReadWholeNumber(OXEdit& edit)
{
    const ParsedValue value = edit.ParseText({}, OnInvalid::StaySilent);
    if (!value)
        return std::nullopt;
    edit.setText(QString::number(value.number));
    return static_cast<int>(value.number);
}

} // namespace

// CreateMileageRow works on m_mileage, m_rate and m_total, so m_mileageRow has to be declared
// after them in the class: members are built in the order of declaration.
ExpenseForm::ExpenseForm(EntryDraft& draft)
    : DatedForm(draft)
    , m_type(Named<QComboBox>("expenseType"))
    , m_amount(Named<OXRealEdit>("amount"))
    , m_submitted(CreateFlagBox("submitted", "&Submitted", draft, Record().submitted))
    , m_mileage(Named<OXIntEdit>("mileage"))
    , m_rate(Named<KVComboBox>("rate", new OXRealEdit))
    , m_total(Named<OXRealEdit>("total"))
    , m_mileageRow(CreateMileageRow())
{
    ExpenseFields& expense = Record().expense;
    QWidget* location = m_texts.Add("location", expense.location, LocationLimit);
    QWidget* with = m_texts.Add("with", expense.with, WithLimit);
    QWidget* purpose = m_texts.Add("purpose", expense.purpose, PurposeLimit);
    m_entertainmentFields = {location, with, purpose};
    m_rows = Form({{"&Date", Row({Date().Edit(), m_submitted})},
                   {"&Type", Row({m_type, CreateLabel("Amo&unt", m_amount), m_amount})},
                   {"&Location", location},
                   {"&With", with},
                   {"&Purpose", purpose},
                   {"M&ileage", m_mileageRow}});
    SetContent(m_rows);

    // In a multiple modify the type box stays empty, so its index is -1 and the placeholder shows.
    if (!draft.IsMultiple()) {
        m_type->addItems(draft.Entry().Database().ExpenseTypes().Names());
        m_type->setMaxVisibleItems(OXExpenseType::Count);
        m_type->setCurrentIndex(Record().expenseType);
        connect(&Shell::Instance(), &Shell::DatabaseChanged, this, &ExpenseForm::ShowTypeNames);
    } else {
        m_type->setPlaceholderText(text::Unchanged);
    }
    m_type->setEnabled(!draft.IsMultiple());
    m_amount->setText(draft.IsMultiple() ? text::Unchanged : FormatMoney(Record().amount));
    connect(m_type, &QComboBox::currentIndexChanged, this, &ExpenseForm::ShowExpenseKind);
    CheckOnLeaving(*m_amount, this, [this] { ReadMoney(*m_amount); });
    // The index was set before the signal was connected, so the rows have to be fitted to the
    // first type here.
    ShowExpenseKind();
}

// Several entries share just the submitted flag and the date, so nothing else is read for them.
// For one entry the amount comes first, then the details are trimmed to the kind, and the date is
// read last.
QWidget* ExpenseForm::Read()
{
    Record().submitted = ReadFlagBox(*m_submitted, Draft(), EntryChange::Submitted);
    if (Draft().IsMultiple())
        return DatedForm::Read();

    // No type is chosen, and an index of -1 must not reach the record.
    if (m_type->currentIndex() < 0)
        return m_type;
    Record().expenseType = m_type->currentIndex();
    if (QWidget* fault = IsKind(EntryHeader::MileageExpense) ? ReadMileage() : ReadAmount())
        return fault;

    // An expense keeps only the details of its own kind, so that none of another kind is listed or exported.
    ExpenseFields& expense = Record().expense;
    if (IsKind(EntryHeader::EntertainmentExpense)) {
        // Store fills in the text details. The mileage and rate are then zeroed, as they may be
        // left from an earlier type.
        m_texts.Store();
        expense.mileage = expense.rate = 0;
    } else if (IsKind(EntryHeader::MileageExpense)) {
        // The two mileage values are read before the assignment replaces the whole struct, and the
        // members not named fall back to their defaults.
        expense = {.mileage = expense.mileage, .rate = expense.rate};
    } else {
        expense = {};
    }
    return DatedForm::Read();
}

QWidget* ExpenseForm::Confirm()
{
    // Mileage is never asked about, not even when it comes to nothing.
    if (Record().amount != 0 || IsKind(EntryHeader::MileageExpense))
        return nullptr;
    return AskYesNo("Warning - Expense amount is zero, proceed?") ? nullptr : m_amount;
}

void ExpenseForm::RememberChoices()
{
    if (!IsKind(EntryHeader::MileageExpense))
        return;
    Preferences().AddMileageRate(Record().expense.rate);
    ReportError(Preferences().Save(), "The mileage rate cannot be added to the list.");
}

QLayout* ExpenseForm::CreateMileageRow()
{
    const ExpenseFields& expense = Record().expense;
    m_mileage->setText(QString::number(expense.mileage));
    m_mileage->setMinimumWidth(m_mileage->sizeHint().width());
    m_rate->setMinimumContentsLength(RateCharacters);
    for (const qint64 rate : Preferences().GetMileageRates())
        m_rate->addItem(FormatMoney(rate));
    // The entry's own rate is shown even if the list lacks it. A rate of zero is shown only when
    // the list is empty; otherwise the box keeps what filling it left there.
    if (expense.rate != 0 || m_rate->count() == 0)
        m_rate->SetText(FormatMoney(expense.rate));
    m_total->setEnabled(false);

    CheckOnLeaving(*m_mileage, this, [this] { ShowMileageTotal(); });
    CheckOnLeaving(m_rate->Edit(), this, [this] { ShowMileageTotal(); });
    // A rate chosen from the list gives its total at once: the focus stays where it was.
    connect(m_rate, &QComboBox::activated, this, [this] { ShowMileageTotal(); });
    return Row({m_mileage, CreateLabel("× &Rate", m_rate), m_rate, CreateLabel("="), m_total});
}

// Asks the box and not the record, which keeps the old type until Read.
bool ExpenseForm::IsKind(int expenseType) const
{
    return m_type->currentIndex() == expenseType;
}

void ExpenseForm::ShowExpenseKind()
{
    for (QWidget* field : m_entertainmentFields)
        m_rows->setRowVisible(field, IsKind(EntryHeader::EntertainmentExpense));
    const bool isMileage = IsKind(EntryHeader::MileageExpense);
    m_rows->setRowVisible(m_mileageRow, isMileage);
    // For mileage the amount is a result, so it cannot be typed.
    m_amount->setEnabled(!isMileage && !Draft().IsMultiple());
    if (isMileage)
        ShowMileageTotal();
}

// If either number cannot be read, the last total stays in view without a beep, since the user may
// still be filling in the other field.
void ExpenseForm::ShowMileageTotal()
{
    const std::optional<int> mileage = ReadWholeNumber(*m_mileage);
    const std::optional<qint64> rate = ReadMoney(m_rate->Edit(), OnInvalid::StaySilent);
    if (!mileage || !rate)
        return;
    // A rate of 0.35 is 35 hundredths, so a mileage of 120 gives 35 × 120 = 4200, or 42.00. The
    // product is 64 bits wide, as the rate is.
    m_total->setText(FormatMoney(*rate * *mileage));
    m_amount->setText(m_total->text());
}

QWidget* ExpenseForm::ReadAmount()
{
    const std::optional<qint64> amount = ReadMoney(*m_amount);
    if (!amount)
        return m_amount;
    Record().amount = *amount;
    return nullptr;
}

// Reads both fields afresh and does not rely on the total on display, which can lag behind a bad
// entry. The record changes only when both have been read, so a fault leaves it whole.
QWidget* ExpenseForm::ReadMileage()
{
    const std::optional<qint64> rate = ReadMoney(m_rate->Edit());
    if (!rate)
        return m_rate;
    const std::optional<int> mileage = ReadWholeNumber(*m_mileage);
    if (!mileage) {
        ShowInformation("Please input only numbers.");
        return m_mileage;
    }
    Record().expense.mileage = *mileage;
    Record().expense.rate = static_cast<int>(*rate);
    // Uses the 64-bit rate and not the narrowed one just stored, so the product is worked out in
    // 64 bits.
    Record().amount = *rate * *mileage;
    return nullptr;
}

void ExpenseForm::ShowTypeNames()
{
    const QStringList names = Draft().Entry().Database().ExpenseTypes().Names();
    // Renames the items in place. Clearing and refilling the box would lose the user's choice and
    // set off ShowExpenseKind.
    for (int type = 0; type < names.size(); ++type)
        m_type->setItemText(type, names[type]);
}
