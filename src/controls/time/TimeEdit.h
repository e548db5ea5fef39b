// A field of the time range dialog: it takes "hh:mm AM", or hours from now such as "+2", and drops other keys.
#pragma once

#include "controls/edits/OXEdit.h"

class TimeEdit : public OXEdit {
    Q_OBJECT

public:
    explicit TimeEdit(QWidget* parent = nullptr);

    /// "09:05 AM". The end of the day is "24:00", which tells it from the start.
    static QString FormatTime(int minute);

    void SetTime(int minute);
    /// Reports what the user has typed, if anything. Leaving the field does so too.
    void Commit();

signals:
    /// Nothing when the text could not be read.
    void TimeEntered(std::optional<int> minute);

private:
    void keyPressEvent(QKeyEvent* event) override;
    std::optional<int> ReadTime() const;

    int m_time = 0;
};
