/*
 * Edits the dial codes of up to two tables in a single list and remembers which code is the
 * default. Each list row has a Place that leads to its table, its index there and its public
 * number. Typing goes into the working copies at once, while the default stays in m_default until
 * Store hands it to the preferences.
 */
#include "setup/dialer/DialCodesPage.h"

#include "controls/edits/OXEdit.h"
#include "engine/tables/DialCodeTable.h"
#include "setup/SetupControls.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

DialCodesPage::DialCodesPage(DialCodeTable* shared, DialCodeTable& own)
    : m_default(Preferences().GetDefaultDialCode())
    , m_list(Named<QListWidget>("dialCodes"))
    , m_defaultName(CreateLabel({}))
    , m_name(CreateEdit("description", DialCode::MaxNameLength, {}))
    , m_code(CreateEdit("code", DialCode::MaxCodeLength, {}))
{
    const auto addTable = [this](DialCodeTable& table, int firstNumber) {
        for (int index = 0; index < DialCodeTable::Count; ++index) {
            // A place and a list line are added together, so a row number can index m_places. The
            // line is empty until ShowNames fills it.
            m_places.push_back({&table, index, firstNumber + index});
            m_list->addItem(QString());
        }
    };
    if (shared)
        addTable(*shared, DialCodeTable::FirstSharedNumber);
    addTable(own, DialCodeTable::FirstUserNumber);

    m_defaultName->setObjectName("defaultCode");
    m_fields = Group("Selected Dial Code", Form({{"&Description:", m_name}, {"&Code:", m_code}}));
    QPushButton* useAsDefault = CreateButton("useAsDefault", "&Use as default", this, [this] { UseAsDefault(); });
    SetContent(Column({m_list, Row({CreateLabel("Default:"), m_defaultName, Stretch, useAsDefault}), m_fields}));

    connect(m_list, &QListWidget::currentRowChanged, this, &DialCodesPage::ShowDialCode);
    // textEdited comes from typing and not from setText. With textChanged, ShowDialCode's first
    // setText would store the new name together with the previous row's code.
    connect(m_name, &QLineEdit::textEdited, this, &DialCodesPage::StoreDialCode);
    connect(m_code, &QLineEdit::textEdited, this, &DialCodesPage::StoreDialCode);
    // Selecting the row fills the fields through ShowDialCode, so the connection and m_fields must
    // exist by now.
    m_list->setCurrentRow(0);
    ShowNames();
}

Result DialCodesPage::Store()
{
    // The tables are not written here, because the page works on copies that belong to its
    // creator.
    Preferences().SetDefaultDialCode(m_default);
    return Result::Ok;
}

const DialCodesPage::Place& DialCodesPage::CurrentPlace() const
{
    // Without a selection currentRow is -1, and the first place is used.
    return m_places[std::max(0, m_list->currentRow())];
}

void DialCodesPage::ShowDialCode()
{
    const Place& place = CurrentPlace();
    m_name->setText(place.table->Get(place.index).name);
    m_code->setText(place.table->Get(place.index).code);
    // A table that the user may not change is still shown, but with its fields disabled.
    m_fields->setEnabled(place.table->MayChange());
}

void DialCodesPage::StoreDialCode()
{
    const Place& place = CurrentPlace();
    place.table->Set(place.index, {m_name->text(), m_code->text()});
    ShowNames();
}

void DialCodesPage::UseAsDefault()
{
    const Place& place = CurrentPlace();
    // Choosing an unused code clears the default by storing 0.
    m_default = place.table->Get(place.index).IsInUse() ? place.number : 0;
    ShowNames();
}

void DialCodesPage::ShowNames()
{
    m_defaultName->setText("None");
    for (int row = 0; const Place& place : m_places) {
        const DialCode code = place.table->Get(place.index);
        const char* unused = place.number < DialCodeTable::FirstUserNumber ? "Unused - Shared" : "Unused";
        m_list->item(row++)->setText(code.IsInUse() ? code.name : unused);
        // If the default code falls out of use while it is being edited, the label says "None" but
        // m_default keeps its number, so the name returns once the code is in use again.
        if (place.number == m_default && code.IsInUse())
            m_defaultName->setText(code.name);
    }
}
