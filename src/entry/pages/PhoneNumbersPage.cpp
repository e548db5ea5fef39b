/*
 * Builds one grid row for each telephone number of the address and ties it to the phone field in
 * the record. AddLine makes the controls and keeps a row's label button and field object in
 * m_lines, which Store and ShowCaptions walk later; a position in m_lines is also the index of the
 * phone in the record. The two button handlers go past the page's own edits: one sets a label in
 * the record at once, the other stores the page and opens the dial-code dialog.
 */
#include "entry/pages/PhoneNumbersPage.h"

#include "controls/edits/OXPhoneEdit.h"
#include "engine/OXDatabase.h"
#include "engine/tables/KVAddressCustomization.h"
#include "entry/form/Fields.h"
#include "entry/form/PhoneFields.h"
#include "entry/questions/LabelQuestions.h"
#include "entry/questions/OXDialCodeDlg.h"
#include "shell/Services.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int NumberLimit = 19;
constexpr int ExtensionLimit = 10;
constexpr int LineSpacing = 3;

enum GridColumn { LabelColumn, NumberColumn, ExtensionColumn, DialColumn, DialCodeColumn, DialExtensionColumn };

} // namespace

PhoneNumbersPage::PhoneNumbersPage(EntryDraft& draft)
    : FieldPage(draft)
{
    auto* grid = new QGridLayout(this);
    for (int index = 0; index < AddressFields::PhoneCount; ++index)
        AddLine(*grid, index);
    // Comes after the lines because the heading takes the first number edit as its buddy. Row 0 is
    // free, as AddLine starts at index + 1.
    grid->addWidget(CreateLabel("&Phone Number", m_lines.front().fields->Number()), 0, NumberColumn);
    grid->addWidget(CreateLabel("Extension"), 0, ExtensionColumn);
    grid->setVerticalSpacing(LineSpacing);
    setFocusProxy(m_lines.front().fields->Number());
    // rowCount() is one past the last row, so an empty row takes the spare height and the lines
    // stay together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    ShowCaptions();
}

void PhoneNumbersPage::Store()
{
    // The base version is not called: this page puts nothing into Texts(), and its edits belong to
    // the PhoneFields.
    for (const Line& line : m_lines)
        line.fields->Store();
}

void PhoneNumbersPage::ShowCaptions()
{
    // A button would take an ampersand in the user's label for a shortcut, hence WithoutMnemonics.
    for (int index = 0; index < AddressFields::PhoneCount; ++index)
        m_lines[index].label->setText(WithoutMnemonics(LabelOf(index)));
}

QString PhoneNumbersPage::LabelOf(int index) const
{
    // An empty label in the record stands for the default description of the database's address
    // format.
    const QString& label = Phone(index).label;
    return label.isEmpty() ? Draft().Entry().Database().AddressFormats().GetDefaultPhoneDescription(index) : label;
}

void PhoneNumbersPage::AddLine(QGridLayout& grid, int index)
{
    const QString name = QString("phone%1").arg(index + 1);
    QPushButton* label = CreateButton(name + "Label", {}, this, [this, index] { CmLabel(index); });
    label->setToolTip("Rename this phone number");
    label->setEnabled(!Draft().IsReadOnly());
    auto* fields =
        new PhoneFields(Draft().Entry(), Phone(index), Named<OXPhoneEdit>(name, NumberLimit), ExtensionLimit, this);
    QWidget* dialCode =
        CreateToolButton(name + "DialCode", "entry/dial-code", "Dial Code", this, [this, index] { CmDialCode(index); });
    dialCode->setEnabled(!Draft().IsReadOnly());

    const int row = index + 1;
    grid.addWidget(label, row, LabelColumn);
    grid.addWidget(fields->Number(), row, NumberColumn);
    grid.addWidget(fields->Extension(), row, ExtensionColumn);
    grid.addWidget(fields->DialButton(), row, DialColumn);
    grid.addWidget(dialCode, row, DialCodeColumn);
    grid.addWidget(fields->DialExtensionButton(), row, DialExtensionColumn);
    m_lines.push_back({label, fields});
}

void PhoneNumbersPage::CmLabel(int index)
{
    if (const std::optional<QString> label = AskPhoneLabel(LabelOf(index), window()))
        Phone(index).SetLabel(*label);
    ShowCaptions();
    m_lines[index].fields->Number()->setFocus(Qt::TabFocusReason);
}

void PhoneNumbersPage::CmDialCode(int index)
{
    // The dialog shows the number from the record, so what has just been typed must be there
    // first.
    Store();
    OXDialCodeDlg(Phone(index), LabelOf(index), window()).Execute();
}
