// The fixture of the planners' scenarios: finding a pane's lines, dragging them, and filling in the entry dialog.
#pragma once

#include "controls/editor/OXTextEditor.h"
#include "shell/Shell.h"
#include "support/app/AppTest.h"
#include "viewkit/panes/OXViewPane.h"

#include <QScreen>
#include <QTest>

class PlannerScenario : public AppTest {
protected:
    // The time is kept as minutes of the day: At(9, 30, 1) is tomorrow at minute 570.
    static PackedDateTime At(int hour, int minute = 0, int daysAhead = 0)
    {
        return TestNow.AddDays(daysAhead).WithMinute(hour * MinutesPerHour + minute);
    }
    // A day without a time, which is not equal to At(0) on the same day.
    static PackedDateTime Day(int daysAhead) { return TestNow.AddDays(daysAhead).WithMinute(NoTime); }

    static EntryId AddDue(EntryType type, const QString& text, int daysAhead)
    {
        return AddEntry(CurrentDatabase(), type, text, [=](EntryRecord& record) { record.entryDate = Day(daysAhead); });
    }
    static EntryRecord Stored(EntryId id) { return ReadEntry(CurrentDatabase(), id).Record(); }

    // The template argument must be the class of the view that the type opens, otherwise the cast
    // throws. Events are settled before and after the opening, so that the caller gets a view that
    // is laid out.
    template <typename Planner>
    Planner& Open(ViewType type)
    {
        Frame().setGeometry(Frame().screen()->geometry()); // A drag finds no window beyond the screen.
        Settle();
        auto& view = dynamic_cast<Planner&>(OpenView(type));
        Settle();
        return view;
    }

    // Looks only at the pane's first box, which must exist. Lines without an entry, such as empty
    // hours, are skipped, so an index into the result is not one for Line().
    static std::vector<EntryId> InSight(const OXViewPane& pane)
    {
        std::vector<EntryId> ids;
        for (const OXEntryLoc& item : pane.Rows().front().items) {
            if (item.HasEntry())
                ids.push_back(item.entry.id);
        }
        return ids;
    }

    static const OXEntryLoc& Line(const OXViewPane& pane, int index) { return pane.Rows().front().items.at(index); }

    static const OXEntryLoc& LineAt(const OXViewPane& pane, PackedDateTime time)
    {
        int index = 0;
        // Lines without a key are passed over before their date is read. The loop has no end of
        // its own: if no line has this time, at() in Line() throws.
        while (!Line(pane, index).key || Line(pane, index).key->date != time)
            ++index;
        return Line(pane, index);
    }

    // The two panes may be different widgets. The drag runs in the coordinates of the first, so
    // the target is converted by way of the screen.
    static void Drag(OXViewPane& from, const OXEntryLoc& line, const OXViewPane& to, const OXEntryLoc& target)
    {
        DragMouse(from, line.rect.center(), from.mapFromGlobal(to.mapToGlobal(target.rect.center())));
        Settle();
    }

    static void DoubleClick(OXViewPane& pane, const OXEntryLoc& line)
    {
        QTest::mouseDClick(&pane, Qt::LeftButton, {}, line.rect.center());
        Settle();
    }

    /// Types the text into the one open entry dialog, and saves.
    static void SaveAs(const QString& text)
    {
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_EQ(EntryDialogs().All().size(), 1u);
        QWidget& dialog = EntryDialogs().All().front()->Window();
        Activate(dialog);
        // The typed text goes to whatever has the focus, so the note field must have it first.
        Find<OXTextEditor>(dialog, "note").setFocus();
        QTest::keyClicks(QApplication::focusWidget(), text);
        Click(dialog, "ok");
        Settle();
        // Gives the keyboard back to the main window, where a following Press() expects it.
        Activate(*MainWindow());
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Needs a focused widget in an active window, as the application has no focus widget
        // otherwise.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }
};
