/*
 * Edits a holiday with its dates and countries. The sorted set m_dates holds the dates and the
 * list widget only mirrors it: a change goes into the set first, then FillDates redraws the list.
 * Row n of the list is therefore the date at position n of the set, which deletion relies on. A
 * small dialog collects dates one after another and passes them to a callback, and the holiday
 * record sees them only in StoreItem.
 */
#include "setup/holidays/OXAddModHolidayDlg.h"

#include "controls/edits/OXDateEdit.h"
#include "engine/tables/OXHolidayList.h"
#include "os/Clock.h"
#include "setup/SetupControls.h"
#include "setup/SetupHelp.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

/// After each date it proposes the same day a year later.
class OXAddHolidayDateDlg : public OXDialog {
public:
    // `add` is called once per accepted date while the dialog is still open, so whatever it
    // captures must live that long.
    OXAddHolidayDateDlg(QWidget* parent, std::function<void(PackedDateTime)> add)
        : OXDialog(help::AddHolidayDate, parent, "Add Holiday Date")
        , m_add(std::move(add))
    {
        m_edit->SetDateStyle(DateStyle::MonthName);
        m_edit->SetDate(DateToday());
        Body()->addLayout(Form({{"&Date:", m_edit}}));
        AddButton("addAnother", "&Add Another", [this] { AddDate(); });
    }

private:
    bool CanClose() override { return AddDate(); }

    /// False for a text that is no date.
    bool AddDate()
    {
        PackedDateTime date = DateToday();
        m_edit->setFocus();
        // ClearDate makes an empty field count as no date instead of today. The test below then
        // skips the adding, and OK can close the dialog.
        if (m_edit->GetDate(date, WhenEmpty::ClearDate) == ParseResult::Invalid)
            return false;
        if (date.HasDate()) {
            // Without the time of day, the same day entered twice gives equal values, and the
            // caller's set keeps one.
            m_add(date.StartOfDay());
            // After 4 July 2024 the field proposes 4 July 2025. If DateAdd has no result, the date
            // just added stays.
            m_edit->SetDate(DateAdd(date, 1, DateUnit::Year).value_or(date));
        }
        return true;
    }

    std::function<void(PackedDateTime)> m_add;
    OXDateEdit* m_edit = Named<OXDateEdit>("date");
};

} // namespace

OXAddModHolidayDlg::OXAddModHolidayDlg(QWidget* parent, OXHolidayList& holidays, std::optional<int> id)
    : HolidayItemDialog(id ? help::ModifyHoliday : help::AddHoliday, parent, "Holiday", holidays, id,
                        Holiday::MaxNameLength)
    , m_dateList(Named<QListWidget>("dates"))
    , m_countries(CreateMultipleChoiceList("countries"))
{
    const Holiday holiday = id ? *holidays.FindHoliday(*id) : Holiday();
    m_name->setText(holiday.name);
    m_vacationDay = CreateCheckBox("vacationDay", "Is a &vacation day", holiday.vacationDay);
    // Must come before FillDates, which reads the member and not the record.
    m_dates = holiday.dates;
    FillDates();
    for (const Country& country : holidays.Countries())
        AddItemWithId(*m_countries, country.name, country.id)->setSelected(holiday.countries.contains(country.id));

    QLayout* dateButtons = Row({CreateButton("newDate", "Ne&w...", this, [this] { CmNewDate(); }),
                                CreateButton("deleteDate", "&Delete", this, [this] { CmDeleteDate(); })});
    Body()->addLayout(Row({Form({{"&Name:", m_name}}), m_vacationDay}));
    Body()->addLayout(Row({Column({CreateLabel("&Occurs On", m_dateList), m_dateList, dateButtons}),
                           Column({CreateLabel("&Is observed in", m_countries), m_countries})}));
}

Result OXAddModHolidayDlg::StoreItem()
{
    Holiday holiday = m_id ? *m_holidays.FindHoliday(*m_id) : Holiday();
    holiday.name = m_name->text().trimmed();
    holiday.vacationDay = m_vacationDay->isChecked();
    holiday.dates = m_dates;
    // With no country selected, the record keeps the countries it came with.
    if (const std::set<int> countries = SelectedIds(*m_countries); !countries.empty())
        holiday.countries = countries;
    // The dates and countries travel inside the record, so adding needs no second step with the
    // new id, as a country does.
    return m_id ? m_holidays.ModifyHoliday(holiday) : m_holidays.AddHoliday(holiday).Status();
}

// The selected countries stay for the next holiday.
void OXAddModHolidayDlg::ClearFields()
{
    m_vacationDay->setChecked(false);
    m_dates.clear();
    FillDates();
}

void OXAddModHolidayDlg::CmNewDate()
{
    const auto add = [this](PackedDateTime date) {
        // A date already in the set changes nothing. A new one may belong between existing lines,
        // so the whole list is refilled.
        m_dates.insert(date);
        FillDates();
    };
    OXAddHolidayDateDlg(this, add).Execute();
}

void OXAddModHolidayDlg::CmDeleteDate()
{
    const int row = m_dateList->currentRow();
    if (row < 0)
        return;
    // With row 2, the iterator moves two steps from the start and removes the third date.
    m_dates.erase(std::next(m_dates.begin(), row));
    FillDates();
    // Selects the line that moved up. After deleting row 2 of three, two lines remain and min(2,
    // 1) picks row 1; after the last date has gone, -1 means no current line.
    m_dateList->setCurrentRow(std::min(row, m_dateList->count() - 1));
}

void OXAddModHolidayDlg::FillDates()
{
    m_dateList->clear();
    for (const PackedDateTime date : m_dates)
        m_dateList->addItem(FormatDate(date, DateStyle::MonthName));
}
