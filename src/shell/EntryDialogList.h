// The entry dialogs that are open, and the question about their unsaved changes.
#pragma once

#include "engine/record/EntryType.h"
#include "os/PackedDateTime.h"

#include <vector>

class QWidget;

/// What the list asks of a dialog. A dialog adds itself when it is shown and removes itself when it closes.
class EntryDialog {
public:
    /// Leaves the list.
    virtual ~EntryDialog();

    virtual QWidget& Window() = 0;
    /// NoEntry for a new entry, and for several at once.
    virtual EntryId EditedEntry() const = 0;
    /// Closes as OK or Cancel would, without asking. Returns false when it could not save and so stays open.
    virtual bool SaveOrDiscard(bool save) = 0;
    /// Reads the conflicts or links that it shows again.
    virtual void RefreshLinkedPage() = 0;
};

class EntryDialogList {
public:
    void Add(EntryDialog& dialog);
    /// Brings the first of the remaining dialogs to the top.
    void Remove(EntryDialog& dialog);

    std::vector<EntryDialog*> All() const { return m_dialogs; }
    bool IsEmpty() const { return m_dialogs.empty(); }
    /// Takes a pointer, because a dialog that has been deleted is no longer there.
    bool Contains(const EntryDialog* dialog) const;

    /// Brings up the dialog that edits the entry, and returns whether there is one.
    bool Activate(EntryId id) const;

private:
    std::vector<EntryDialog*> m_dialogs;
};

/// The running program's entry dialogs.
EntryDialogList& EntryDialogs();

/// Brings up the dialog that edits the entry, opening one if need be. Tells the user when that cannot be done.
void OpenEntry(EntryId id, PackedDateTime day = {});

/// Has the user save or discard the open dialogs before `action`, such as "exiting application".
/// Returns whether they are all closed, so that the action may go on. A dialog that cannot save stays open, and so
/// does every dialog after it.
[[nodiscard]] bool CheckUnsavedEntryDialogs(const QString& action);

/// Ends every open dialog as Cancel would, and deletes it: for the program's end, while the main window still stands.
void DiscardEntryDialogs();
