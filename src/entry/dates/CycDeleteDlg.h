// Asks which occurrences of a recurring entry are to be changed or deleted.
#pragma once

#include "engine/record/EntryBatch.h"
#include "ui/OXDialog.h"

class OXDateEdit;
class OXEntry;
class QButtonGroup;

enum class ScopePurpose {
    /// Offers one occurrence or the whole series.
    Modify,
    Delete,
};

class CycDeleteDlg : public OXDialog {
public:
    /// Proposes `day`. Gives nothing when the user cancels.
    static std::optional<SeriesScope> Ask(const OXEntry& entry, PackedDateTime day, ScopePurpose purpose,
                                          QWidget* parent = nullptr);

private:
    CycDeleteDlg(const OXEntry& entry, PackedDateTime day, ScopePurpose purpose, QWidget* parent);

    bool CanClose() override;
    QLayout* CreateChoices(ScopePurpose purpose);
    SeriesScope::Extent ChosenExtent() const;
    bool NeedsDay() const;

    const OXEntry& m_entry;
    SeriesScope m_scope;
    OXDateEdit* m_date;
    QButtonGroup* m_choices;
};
