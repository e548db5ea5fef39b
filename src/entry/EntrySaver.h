// Checks what the user has entered in the entry dialog, and stores it.
#pragma once

#include "os/Result.h"

class EntryDraft;
class EntrySheet;
class OXEntry;

enum class SaveQuestion {
    None,
    /// Without changes nothing is stored; with changes the user decides.
    AskFirst,
};

class EntrySaver {
public:
    EntrySaver(EntryDraft& draft, EntrySheet& sheet);

    /// Returns whether the dialog may close. If not, the user has been shown what stands in the way.
    [[nodiscard]] bool Save(SaveQuestion question);

private:
    bool ReadControls();
    bool Confirm();
    bool Store();
    Result ApplyToEntry(OXEntry& entry);
    void ApplyToSelection();
    void AfterSave();

    EntryDraft& m_draft;
    EntrySheet& m_sheet;
};
