// The setting for tests of the entry dialog's sub-dialogs and list pages: a shell on a new database.
#pragma once

#include "shell/Shell.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"
#include "ui/OXDialog.h"

class PartsFixture : public testing::Test {
protected:
    explicit PartsFixture(DatabaseKind kind = DatabaseKind::SingleUser)
        : db(kind)
    {
        shell.SetDatabase(&db);
    }

    OXEntry NewEntry(EntryType type)
    {
        OXEntry entry(db);
        entry.InitNew(type);
        return entry;
    }

    /// Runs the dialog, does the steps, and presses OK unless they have closed it.
    bool Run(OXDialog&& dialog, const DialogScript::Step& steps = {})
    {
        script.ExpectDialog(dialog.windowTitle(), [&](QDialog& shown) {
            if (steps)
                steps(shown);
            if (shown.isVisible())
                Click(shown, "ok");
        });
        return dialog.Execute();
    }

    void ExpectRefusal(QDialog& dialog, const QString& message = {})
    {
        if (!message.isEmpty())
            script.ExpectMessage(message);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    }

    TestDatabase db;
    Shell shell;
    DialogScript script;
};
