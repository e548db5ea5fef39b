/*
 * Lists the holidays or the countries of one working copy, and the radio buttons decide which
 * texts, list lines, item dialog and deletion apply. The item dialogs change the working copy
 * directly and emit Stored, upon which NoteChange records the change and refills the list. OK
 * writes the working copy; Cancel asks first if anything has changed.
 */
#include "setup/holidays/OXSetupHolidaysDlg.h"

#include "engine/tables/OXHolidayList.h"
#include "os/Messages.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"
#include "setup/SetupTables.h"
#include "setup/holidays/OXAddModCountryDlg.h"
#include "setup/holidays/OXAddModHolidayDlg.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct ModeTexts {
    const char* heading;
    const char* footnote;
    const char* addTip;
    const char* modifyTip;
    const char* deleteTip;
};

constexpr ModeTexts HolidayTexts{"Holida&y", "* Holiday is a vacation day", "Add a new holiday.",
                                 "Change the selected holiday.", "Delete the selected holiday."};
constexpr ModeTexts CountryTexts{"Countr&y", "* Show country's holidays", "Add a new country.",
                                 "Change the selected country.", "Delete the selected country."};

} // namespace

// The heading label is created for m_list, so m_list must be declared before it: members are
// initialised in the order of their declaration.
OXSetupHolidaysDlg::OXSetupHolidaysDlg(QWidget* parent, OXHolidayList& holidays)
    : OXDialog(help::SetupHolidays, parent, "Setup Holidays")
    , m_holidays(holidays)
    , m_list(Named<QListWidget>("list"))
    , m_heading(CreateLabel({}, m_list))
    , m_footnote(CreateLabel({}))
    , m_listHolidays(CreateRadioButton("holidays", "Holidays", false))
    , m_add(CreateButton("add", "&Add...", this, [this] { RunItemDialog({}); }))
    , m_modify(CreateButton("modify", "&Modify...", this, [this] { CmModify(); }))
    , m_delete(CreateButton("delete", "&Delete...", this, [this] { CmDelete(); }))
{
    // The dialog opens with the countries. Their button needs no member, because it is on exactly
    // when m_listHolidays is off.
    QGroupBox* modes = Group("&List", Column({m_listHolidays, CreateRadioButton("countries", "Countries", true)}));
    Body()->addLayout(
        Row({Column({m_heading, m_list, m_footnote}), Column({modes, m_add, m_modify, m_delete, Stretch})}));
    // One button of the pair is enough: it toggles on every switch, and connecting both would run
    // ShowMode twice.
    connect(m_listHolidays, &QRadioButton::toggled, this, &OXSetupHolidaysDlg::ShowMode);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &OXSetupHolidaysDlg::CmModify);
    // The first fill has to be called directly, as no button has been toggled since the
    // connection.
    ShowMode();
}

// QDialog also sends the Escape key here, so the question covers that way out too.
void OXSetupHolidaysDlg::reject()
{
    const ErrorReport question{"Cancelling will discard any changes that have been made.  Cancel anyway?",
                               text::ProductTitle, MessageKind::Warning, MessageButtons::YesNo};
    if (!m_changed || ShowMessage(question) == Answer::Yes)
        OXDialog::reject();
}

bool OXSetupHolidaysDlg::CanClose()
{
    // False after a failed write keeps the dialog open, so the user can try again or cancel.
    return Succeeded(m_holidays.WriteChanges(), text::SettingsNotSaved);
}

bool OXSetupHolidaysDlg::ListsHolidays() const
{
    return m_listHolidays->isChecked();
}

std::optional<int> OXSetupHolidaysDlg::SelectedId() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? std::optional(IdOf(*item)) : std::nullopt;
}

void OXSetupHolidaysDlg::ShowMode()
{
    const ModeTexts& texts = ListsHolidays() ? HolidayTexts : CountryTexts;
    m_heading->setText(texts.heading);
    m_footnote->setText(texts.footnote);
    m_add->setToolTip(texts.addTip);
    m_modify->setToolTip(texts.modifyTip);
    m_delete->setToolTip(texts.deleteTip);
    // Emptying the list here makes FillList start at the top. Otherwise it would carry over a row
    // number from the other mode's list.
    m_list->clear();
    FillList();
}

void OXSetupHolidaysDlg::FillList()
{
    // The selection is kept by position, as the items are created anew. After the last of five
    // lines is deleted, row is 4 and four lines remain, so min(4, 3) selects row 3. An empty list
    // gives -1, no current line.
    const int row = std::max(0, m_list->currentRow());
    m_list->clear();
    if (ListsHolidays()) {
        for (const Holiday& holiday : m_holidays.Holidays())
            AddItemWithId(*m_list, holiday.name + (holiday.vacationDay ? "*" : ""), holiday.id);
    } else {
        for (const Country& country : m_holidays.Countries()) {
            // The entry for all countries is held back, so it can be neither modified nor deleted
            // here. The holiday dialog lists the countries without this filter.
            if (country.id != Country::AllCountries)
                AddItemWithId(*m_list, country.name + (country.shown ? "*" : ""), country.id);
        }
    }
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

void OXSetupHolidaysDlg::NoteChange()
{
    // Is not reset, so Cancel asks even if a later edit restored the old state.
    m_changed = true;
    FillList();
}

void OXSetupHolidaysDlg::RunItemDialog(std::optional<int> id)
{
    std::unique_ptr<HolidayItemDialog> dialog;
    if (ListsHolidays())
        dialog = std::make_unique<OXAddModHolidayDlg>(this, m_holidays, id);
    else
        dialog = std::make_unique<OXAddModCountryDlg>(this, m_holidays, id);
    // Connected before Execute because Add Another can emit Stored several times while the dialog
    // runs, and the list follows each time. The unique_ptr deletes the dialog on return, which
    // also takes it off its Qt parent.
    connect(dialog.get(), &HolidayItemDialog::Stored, this, &OXSetupHolidaysDlg::NoteChange);
    dialog->Execute();
}

void OXSetupHolidaysDlg::CmModify()
{
    // Double-clicks and the button both arrive here; with no current line nothing happens.
    if (SelectedId())
        RunItemDialog(SelectedId());
}

void OXSetupHolidaysDlg::CmDelete()
{
    const std::optional<int> id = SelectedId();
    if (!id)
        return;
    if (ListsHolidays()) {
        // The id comes from a list that is refilled after each change, so the record exists and
        // the result can be dereferenced.
        if (!AskYesNo("Are you sure you want to delete " + m_holidays.FindHoliday(*id)->name + '?'))
            return;
        m_holidays.DeleteHoliday(*id);
    } else {
        // One arg call replaces both places marked %1.
        if (!AskYesNo(QString("Delete %1 and holidays specific to %1?").arg(m_holidays.FindCountry(*id)->name)))
            return;
        ReportError(m_holidays.DeleteCountry(*id));
    }
    NoteChange();
}
