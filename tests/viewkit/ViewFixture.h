// A desk on which tests open views, and a small list view to open.
#pragma once

#include "os/Clock.h"
#include "shell/Shell.h"
#include "support/DialogScript.h"
#include "support/TestDatabase.h"
#include "support/Widgets.h"
#include "viewkit/OXListView.h"
#include "viewkit/panes/OXViewPane.h"

#include <QMdiArea>

/// The notes by title, or the newest first.
class NoteList final : public OXListView {
public:
    NoteList()
        : OXListView(Description())
    {
        SetupWindow();
    }

private:
    // Static because it supplies the argument of the base class, before there is an object to call
    // it on.
    static ListDescription Description()
    {
        // A new list starts by title. While the list is by date, the menu item of SearchByAssignee
        // reads "by Author", which tests use to see whose texts the menus show.
        return {
            .view = {.type = ViewType::Notebook,
                     .menu = {Command::SortNotesByTitle, Command::SortNotesByDueDate},
                     .displayButtons = ListDisplayItems({Command::SortNotesByTitle, Command::SortNotesByDueDate})},
            .modes = {{.command = Command::SortNotesByTitle,
                       .storedSort = 2,
                       .kind = CollectorKind::NotesByTitle,
                       .caption = "By title",
                       .hiddenColumns = {FieldCode::Date}},
                      {.command = Command::SortNotesByDueDate,
                       .storedSort = 1,
                       .kind = CollectorKind::AllByModification,
                       .descending = true,
                       .caption = "By date",
                       .menuTexts = {{Command::SearchByAssignee, "by Author"}}}},
            .entryType = EntryType::Note,
        };
    }
};

class ViewFixture : public testing::Test {
protected:
    // The missing frame and the fixed size let tests expect exact positions: a first view of 892
    // by 592 at (4, 4) leaves 4 pixels on each side of 900 by 600. The desk is activated so that
    // its views can take the keyboard focus.
    ViewFixture()
    {
        shell.SetDatabase(&database);
        desk.setFrameShape(QFrame::NoFrame);
        desk.resize(900, 600);
        Activate(desk);
    }

    /// Opens it as the main window does, with the settings of `section` on top of those of its kind.
    template <typename ViewClass = NoteList>
    ViewClass& Open(const QString& section = {})
    {
        auto* view = new ViewClass;
        desk.addSubWindow(view);
        // A closed view is deleted once deferred deletions run, so the returned reference must not
        // be used after that.
        view->setAttribute(Qt::WA_DeleteOnClose);
        Views().Add(*view);
        // Loaded before the view is shown, so that it appears with these settings from the start.
        if (!section.isEmpty())
            EXPECT_OK(view->LoadViewSettings(section));
        view->show();
        QCoreApplication::processEvents();
        return *view;
    }

    /// Its title is its text too.
    EntryId AddNote(const QString& title)
    {
        // Each note gets its own minute; otherwise the order by modification would not be certain.
        Clock::Advance(std::chrono::minutes(1));
        return AddEntry(database, EntryType::Note, title, [&](EntryRecord& note) { note.title = title; });
    }

    // Reads the first row only, which must exist, and passes over items that stand for no entry.
    static std::vector<EntryId> Listed(const OXViewWindowSupport& view)
    {
        std::vector<EntryId> ids;
        for (const OXEntryLoc& item : view.Pane().Rows().front().items) {
            if (item.HasEntry())
                ids.push_back(item.entry.id);
        }
        return ids;
    }

    // Members are destroyed from the last to the first, so the desk and its views go before the
    // shell and the database they work with.
    TestDatabase database{DatabaseKind::Network};
    Shell shell;
    QMdiArea desk;
    DialogScript script;
};
