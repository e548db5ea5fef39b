// The date selection dialog: a month, with buttons that step by weeks and months or go to today.
#pragma once

#include "os/PackedDateTime.h"
#include "ui/OXDialog.h"

class OXCalControl;
class QLabel;

class OXCalendarDlg : public OXDialog {
public:
    /// Without a valid date it starts from today.
    OXCalendarDlg(QWidget* parent, PackedDateTime date);

    /// At the start of its day.
    PackedDateTime Date() const;

protected:
    /// A click on a day, Enter or the Today button. It accepts the dialog.
    virtual void OnDateChosen() { accept(); }
    /// One of the four stepping buttons has moved the date.
    virtual void OnDateStepped() {}

    OXCalControl& Calendar() const { return *m_calendar; }

private:
    QLayout* CreateButtons();
    void Step(int count, DateUnit unit);
    void CmToday();
    void ShowCaption();

    QLabel* m_caption;
    OXCalControl* m_calendar;
};

/// Asks for a day; nothing when the user cancels. `anchor` is the field's ScreenRect.
std::optional<PackedDateTime> PickDate(QWidget* parent, PackedDateTime date, const QRect& anchor = {});
