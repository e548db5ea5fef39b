// Adds or modifies a country, with the holidays that it observes.
#pragma once

#include "setup/holidays/HolidayItemDialog.h"

class QCheckBox;

class OXAddModCountryDlg : public HolidayItemDialog {
    Q_OBJECT

public:
    OXAddModCountryDlg(QWidget* parent, OXHolidayList& holidays, std::optional<int> id);

private:
    Result StoreItem() override;
    void ClearFields() override;

    OXEdit* m_abbreviation;
    QCheckBox* m_shown;
    QListWidget* m_observed;
};
