// Setup > Holidays: the list of countries or of holidays, with Add, Modify and Delete.
#pragma once

#include "ui/OXDialog.h"

class OXHolidayList;
class QLabel;
class QListWidget;
class QRadioButton;

class OXSetupHolidaysDlg : public OXDialog {
    Q_OBJECT

public:
    /// `holidays` is a reserved working copy, which OK stores.
    OXSetupHolidaysDlg(QWidget* parent, OXHolidayList& holidays);

    void reject() override;

private:
    bool CanClose() override;
    bool ListsHolidays() const;
    std::optional<int> SelectedId() const;
    void ShowMode();
    void FillList();
    void NoteChange();
    void RunItemDialog(std::optional<int> id);
    void CmModify();
    void CmDelete();

    OXHolidayList& m_holidays;
    bool m_changed = false;
    QListWidget* m_list;
    QLabel* m_heading;
    QLabel* m_footnote;
    QRadioButton* m_listHolidays;
    QPushButton* m_add;
    QPushButton* m_modify;
    QPushButton* m_delete;
};
