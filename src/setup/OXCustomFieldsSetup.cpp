/*
 * Edits the custom field labels of several entry types through one set of edit boxes that all tabs
 * share. The boxes hold the labels of the tab in m_tab: ShowLabels fills them from the working
 * copy and StoreLabels puts them back. A change of tab therefore has to store, move m_tab and
 * show, in that order. CanClose stores the last tab and writes the whole table.
 */
#include "setup/OXCustomFieldsSetup.h"

#include "controls/edits/OXEdit.h"
#include "controls/tabs/OXDlgTabsControl.h"
#include "engine/record/EntryRecord.h"
#include "engine/tables/KVCustomLabels.h"
#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "ui/Controls.h"

#include <QFormLayout>

namespace {

/// A tab shows the labels of its first type, and gives them to all its types.
const struct {
    const char* caption;
    std::vector<EntryType> types;
} Tabs[] = {
    {"Schedule", {EntryType::Schedule}},    {"Task", {EntryType::Task}},
    {"Address", {EntryType::Address}},      {"Note / Message", {EntryType::Note, EntryType::Message}},
    {"Phone Call", {EntryType::PhoneCall}}, {"Expense", {EntryType::Expense}},
};

} // namespace

OXCustomFieldsSetup::OXCustomFieldsSetup(QWidget* parent, KVCustomLabels& labels)
    : OXDialog(help::CustomFieldSetup, parent, "Setup Custom Field Labels")
    , m_labels(labels)
{
    QList<FormRow> rows;
    for (int number = 1; number <= EntryRecord::CustomFieldCount; ++number) {
        // The boxes are named and captioned from 1, but the list and the label table count from 0:
        // "field1" is index 0.
        m_edits << CreateEdit(QString("field%1").arg(number), KVCustomLabels::MaxLabelLength, {});
        rows << FormRow{QString("Field #%1").arg(number), m_edits.last()};
    }
    auto* page = new QWidget;
    page->setLayout(TwoColumnForm(rows));

    QStringList captions;
    for (const auto& tab : Tabs)
        captions << tab.caption;
    auto* tabs = Named<OXDlgTabsControl>("tabs");
    tabs->SetTabs(captions);
    Body()->addLayout(tabs->WithPages(page));
    connect(tabs, &TabStrip::TabChosen, this, [this](int index, ChosenBy chosenBy) {
        // StoreLabels uses m_tab to find the entry types, so it must run before m_tab moves;
        // otherwise the old tab's texts would land in the new tab's types.
        StoreLabels();
        m_tab = index;
        ShowLabels();
        if (chosenBy == ChosenBy::Mouse)
            m_edits.first()->setFocus();
    });

    ShowLabels();
    m_edits.first()->setFocus();
}

bool OXCustomFieldsSetup::CanClose()
{
    // The other tabs were stored when the user left them, so the visible one is all that is still
    // missing.
    StoreLabels();
    return Succeeded(m_labels.WriteChanges(), text::SettingsNotSaved);
}

void OXCustomFieldsSetup::ShowLabels()
{
    const EntryType type = Tabs[m_tab].types.front();
    for (int index = 0; index < m_edits.size(); ++index)
        m_edits[index]->setText(m_labels.IsUsed(type, index) ? m_labels.GetLabel(type, index) : QString());
}

void OXCustomFieldsSetup::StoreLabels()
{
    // The tab for notes and messages writes each text twice, once for each type, which keeps their
    // labels equal.
    for (const EntryType type : Tabs[m_tab].types) {
        for (int index = 0; index < m_edits.size(); ++index)
            m_labels.SetLabel(type, index, m_edits[index]->text());
    }
}
