// An entry dialog as the frame's list of them sees it, without a window of the entry dialog's own.
#pragma once

#include "shell/EntryDialogList.h"

#include <QWidget>

#include <functional>

/// Stands in the list as an entry dialog does, and lets the test decide whether saving works.
struct OpenDialog : EntryDialog {
    OpenDialog() { EntryDialogs().Add(*this); }

    QWidget& Window() override { return window; }
    EntryId EditedEntry() const override { return NoEntry; }
    void RefreshLinkedPage() override {}
    bool SaveOrDiscard(bool save) override
    {
        saved = save && valid;
        if (saved && whenSaved)
            whenSaved();
        return valid || !save;
    }

    QWidget window;
    bool valid = true;
    bool saved = false;
    std::function<void()> whenSaved;
};
