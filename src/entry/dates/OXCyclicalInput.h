// The Recurring Information dialog: how often an entry repeats, and from when until when.
#pragma once

#include "engine/record/EntryHeader.h"
#include "entry/dates/EditMode.h"
#include "ui/OXDialog.h"

class OXDateEdit;
class QComboBox;
class RecurrencePages;

/// OK writes the rule and its range into the entry, and Clear removes both; either accepts the dialog. Cancel leaves
/// the entry alone. A note or an address has no range to choose: it recurs from today on. Of an entry that is only
/// looked at, OK stores nothing and there is nothing to clear.
class OXCyclicalInput : public OXDialog {
public:
    OXCyclicalInput(EntryHeader& entry, QWidget* parent, EditMode mode = EditMode::Single);

private:
    struct Range {
        PackedDateTime begin;
        PackedDateTime end;
    };

    bool CanClose() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void DropIntervalListOnceActive();

    QLayout* CreateRangeFields();
    std::optional<Range> ReadRange();
    PackedDateTime ThisWeek(const Range& range) const;
    void CmClear();

    EntryHeader& m_entry;
    EditMode m_mode;
    Range m_range;
    QComboBox* m_interval = nullptr;
    RecurrencePages* m_pages;
    OXDateEdit* m_start = nullptr;
    OXDateEdit* m_end = nullptr;
    /// Set while a new rule waits for its list of intervals to open.
    bool m_dropIntervalList = false;
};
