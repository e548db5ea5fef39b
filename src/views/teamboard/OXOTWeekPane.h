// The TeamBoard's grid for a run of days, each with the time that the attendees have used.
#pragma once

#include "views/teamboard/OXOpentimePane.h"

class OXOTWeekPane : public OXOpentimePane {
    Q_OBJECT

public:
    static constexpr int Id = 0;

    OXOTWeekPane(OXOpentimeView& view, QWidget* parent);

    void ScrollColumns(ScrollStep step) override;

private:
    std::optional<TeamColumn> ColumnOf(int box) const override;
    Header HeaderOf(int box) const override;
    Bars BarsOf(int box) const override;
    void PressHeader(int box) override;

    void ScrollColumnsTo(int position) override;
    int SetUpColumnBar(QScrollBar& bar) const override;
    QString ColumnTipText(int position) const override;
    void JumpToEnd(ScrollStep end) override;

    PackedDateTime DayOf(int box) const;
};
