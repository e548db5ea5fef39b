// The running program, with short ways to open entry dialogs and fill them in.
#pragma once

#include "entry/OXEntryModify.h"
#include "support/app/AppTest.h"

class EntryScenario : public AppTest {
protected:
    /// The entry dialog that was opened last, made the active window.
    static OXEntryModify& TopDialog();
    static OXEntryModify& New(Command command);
    static OXEntryModify& Modify(EntryId id);

    /// "name" clicks a button, "name=text" chooses from a list, "name:text" types, and "#caption" clicks a tab.
    static void Perform(QWidget& dialog, const QStringList& steps);
    /// The same in a modal dialog that is about to appear.
    void Expect(const QString& title, const QStringList& steps);
    /// Marks these members in the assignment dialog that is about to appear.
    void ExpectAssignment(const WhoCatBitSet& members);

    /// Presses OK, which must close the dialog, and gives the entry's id.
    static EntryId Save(OXEntryModify& dialog);
    static EntryRecord Stored(EntryId id);
    static QString FocusName();
};

/// A day of the month in which the tests' clock stands.
constexpr PackedDateTime March(int day, int hour, int minute = 0)
{
    return {2026, 3, day, hour * MinutesPerHour + minute};
}
