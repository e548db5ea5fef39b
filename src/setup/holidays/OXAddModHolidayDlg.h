// Adds or modifies a holiday, with its dates and the countries that observe it.
#pragma once

#include "os/PackedDateTime.h"
#include "setup/holidays/HolidayItemDialog.h"

class QCheckBox;

class OXAddModHolidayDlg : public HolidayItemDialog {
    Q_OBJECT

public:
    OXAddModHolidayDlg(QWidget* parent, OXHolidayList& holidays, std::optional<int> id);

private:
    Result StoreItem() override;
    void ClearFields() override;
    void CmNewDate();
    void CmDeleteDate();
    void FillDates();

    std::set<PackedDateTime> m_dates;
    QCheckBox* m_vacationDay;
    QListWidget* m_dateList;
    QListWidget* m_countries;
};
