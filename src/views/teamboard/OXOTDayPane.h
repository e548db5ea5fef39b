// The TeamBoard's grid for one day, with a column for each attendee.
#pragma once

#include "views/teamboard/OXOpentimePane.h"

class OXOTDayPane : public OXOpentimePane {
    Q_OBJECT

public:
    static constexpr int Id = 1;

    OXOTDayPane(OXOpentimeView& view, QWidget* parent);

    /// The attendee in the first box.
    int FirstColumn() const;
    void ScrollColumnsTo(int position) override;

private:
    std::optional<TeamColumn> ColumnOf(int box) const override;
    Header HeaderOf(int box) const override;
    Bars BarsOf(int box) const override;
    void PressHeader(int box) override;
    bool TakesClicks(int box) const override;

    void ScrollColumns(ScrollStep step) override;
    int SetUpColumnBar(QScrollBar& bar) const override;
    QString ColumnTipText(int position) const override;

    int LastColumn() const;

    int m_firstColumn = 0;
};
