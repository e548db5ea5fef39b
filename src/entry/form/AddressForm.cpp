/*
 * Builds the grid of address fields and moves their contents to and from the draft's record.
 * AddField enters each label and edit in m_fields, and that one list drives enabling, captions and
 * the search for the first field. Read stores the texts and the salutation before the base class
 * reads the rest; RememberChoices works from the record, so it sees a typed salutation only after
 * Read.
 */
#include "entry/form/AddressForm.h"

#include "controls/edits/KVComboBox.h"
#include "controls/edits/OXEdit.h"
#include "entry/form/Fields.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "ui/OXSmartButton.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int FirstNameLimit = 29;
constexpr int InitialLimit = 3;
constexpr int LastNameLimit = 39;
constexpr int SalutationLimit = 19;
constexpr int NicknameLimit = 19;
constexpr int JobTitleLimit = 39;
constexpr int CompanyLimit = 59;
constexpr int LeastFieldCharacters = 25;

enum GridRow { NameRow, SalutationRow, NicknameRow, CompanyRow, DateRow };
/// A field takes two columns: one for its label and one for its edit.
enum GridColumn { Left = 0, Right = 2, ColumnCount = 4 };

} // namespace

AddressForm::AddressForm(EntryDraft& draft)
    : DatedForm(draft)
    , m_grid(new QGridLayout)
    , m_salutation(Named<KVComboBox>("salutation", SalutationLimit))
{
    m_salutation->addItems(Preferences().GetSalutations());
    m_salutation->SetText(Record().address.salutation);
    AddNameFields();
    // Runs before the follow-up date is added, so with several entries the names are locked but
    // the date can still be changed. Moving that AddField call above this loop would lock it too.
    for (const Field& field : m_fields) {
        field.label->setEnabled(!draft.IsMultiple());
        field.edit->setEnabled(!draft.IsMultiple());
    }

    OXSmartButton* customize = CreateToolButton("customize", "entry/customize", "Customize this dialog", this,
                                                [this] { emit CustomizeWanted(); });
    customize->setText("C&ustomize");
    customize->setEnabled(draft.Mode() == EditMode::Single);
    AddField(AddressField::FollowUpDate, Date().Edit(), DateRow, Left);
    m_grid->addLayout(Date().CreateButtonRow(), DateRow, Right, 1, ColumnCount - Right);
    m_grid->addWidget(customize, NicknameRow, Right + 1, Qt::AlignRight);
    m_grid->setColumnMinimumWidth(Left + 1, LeastFieldCharacters * fontMetrics().averageCharWidth());
    m_grid->setColumnStretch(Left + 1, 1);
    m_grid->setColumnStretch(Right + 1, 1);
    SetContent(m_grid);
    // The labels were created empty and get their captions here, so this must follow the last
    // AddField.
    ApplyAddressFormat();
}

QWidget* AddressForm::Read()
{
    m_texts.Store();
    Record().address.salutation = m_salutation->currentText();
    // The result is the base class's alone; the address texts are already in the record, even if
    // it returns a control.
    return DatedForm::Read();
}

void AddressForm::RememberChoices()
{
    const QString salutation = Record().address.salutation;
    // An empty or known salutation is not added, which keeps the preferences from being saved for
    // nothing.
    if (salutation.isEmpty() || Preferences().GetSalutations().contains(salutation))
        return;
    Preferences().AddSalutation(salutation);
    ReportError(Preferences().Save(), "The salutation cannot be added to the list.");
}

QWidget* AddressForm::FirstField() const
{
    // Tests isHidden, not isVisible: before the form itself is on screen, isVisible is false for
    // all its fields. The search follows the order of the AddField calls.
    const auto first = std::ranges::find_if(
        m_fields, [](const Field& field) { return field.edit->isEnabled() && !field.edit->isHidden(); });
    return first != m_fields.end() ? first->edit : nullptr;
}

void AddressForm::ApplyAddressFormat()
{
    for (const Field& field : m_fields)
        ShowAddressCaption(Draft(), field.field, *field.label, field.edit);
}

void AddressForm::AddField(AddressField field, QWidget* edit, int row, int column)
{
    QLabel* label = CreateLabel({}, edit);
    // The label takes the given column and the edit the next one: Right, 2, uses columns 2 and 3.
    m_grid->addWidget(label, row, column);
    m_grid->addWidget(edit, row, column + 1);
    m_fields.push_back({field, label, edit});
}

void AddressForm::AddNameFields()
{
    using enum AddressField;
    constexpr OXEditCaps Caps = OXEditCaps::Words;
    AddressFields& address = Record().address;
    AddField(FirstName,
             m_texts.AddQuickFill("firstName", address.firstName, HistoryList::FirstName, FirstNameLimit, Caps),
             NameRow, Left);
    AddField(LastName, m_texts.AddQuickFill("lastName", address.lastName, HistoryList::LastName, LastNameLimit, Caps),
             NameRow, Right);
    // Not one of m_texts, so the constructor fills this box and Read stores it separately.
    AddField(Salutation, m_salutation, SalutationRow, Left);
    AddField(Initial, m_texts.Add("initial", address.initial, InitialLimit, Caps), SalutationRow, Right);
    AddField(Nickname, m_texts.Add("nickname", address.nickname, NicknameLimit, Caps), NicknameRow, Left);
    AddField(JobTitle, m_texts.AddQuickFill("jobTitle", address.jobTitle, HistoryList::JobTitle, JobTitleLimit, Caps),
             CompanyRow, Left);
    AddField(Company, m_texts.AddQuickFill("company", address.company, HistoryList::Company, CompanyLimit, Caps),
             CompanyRow, Right);
}
