/*
 * Edits one country and its choice of observed holidays. The constructor fills the fields from a
 * copy of the record, and StoreItem later takes a new copy, lays the fields over it and hands it
 * back to the holiday list. The base class decides when that happens.
 */
#include "setup/holidays/OXAddModCountryDlg.h"

#include "controls/edits/OXEdit.h"
#include "engine/tables/OXHolidayList.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>

OXAddModCountryDlg::OXAddModCountryDlg(QWidget* parent, OXHolidayList& holidays, std::optional<int> id)
    : HolidayItemDialog(id ? help::ModifyCountry : help::AddCountry, parent, "Country", holidays, id,
                        Country::MaxNameLength)
    , m_observed(CreateMultipleChoiceList("observed"))
{
    // An id that is passed in must exist, because the result of the search is dereferenced without
    // a test.
    const Country country = id ? *holidays.FindCountry(*id) : Country();
    m_name->setText(country.name);
    m_abbreviation = CreateEdit("abbreviation", Country::MaxAbbreviationLength, country.abbreviation);
    m_shown = CreateCheckBox("shown", "&Show country's holidays", country.shown);
    // The line has to be in the list before setSelected, which does nothing for an item without a
    // list.
    for (const Holiday& holiday : holidays.Holidays())
        AddItemWithId(*m_observed, holiday.name, holiday.id)->setSelected(holiday.IsObservedIn(country.id));

    Body()->addLayout(Form({{"&Name:", m_name}, {"A&bbreviation:", Row({m_abbreviation, Stretch})}}));
    Body()->addLayout(Column({m_shown, CreateLabel("&Observes these holidays", m_observed), m_observed}));
}

Result OXAddModCountryDlg::StoreItem()
{
    // Starting from the stored record preserves what has no field here, such as the id.
    Country country = m_id ? *m_holidays.FindCountry(*m_id) : Country();
    country.name = m_name->text().trimmed();
    country.shown = m_shown->isChecked();
    // An empty field does not overwrite: the abbreviation from the record, or the default of a new
    // Country, stays.
    if (!m_abbreviation->text().isEmpty())
        country.abbreviation = m_abbreviation->text();

    if (m_id) {
        KV_TRY(m_holidays.ModifyCountry(country));
    } else {
        const Fallible<int> added = m_holidays.AddCountry(country);
        KV_TRY(added.Status());
        // A new country gets its id only by being added, and the holidays are assigned by that id,
        // so this order is fixed.
        country.id = *added;
    }
    m_holidays.SetCountryHolidays(country.id, SelectedIds(*m_observed));
    return Result::Ok;
}

// The observed holidays stay selected, so the next country starts with the same choice.
void OXAddModCountryDlg::ClearFields()
{
    m_abbreviation->clear();
    m_shown->setChecked(false);
}
