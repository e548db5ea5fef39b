/*
 * Checks the order that the user gives to notes in the notebook, by dragging a line or with the
 * position dialog, and the cases where a note must stay where it is. Notes have single letters as
 * text, so the whole order can be compared as one string such as "bcade". OpenWith() fills the
 * list and switches it to the sort by position, Drag() and Position() change the order, and
 * Letters() reads it back. These helpers work on the active list, so a test that opens another
 * view must return to the notebook before it reads.
 */
#include "shell/Shell.h"
#include "support/TestUsers.h"
#include "support/app/ListTest.h"

namespace {

class NotebookTest : public ListTest {
protected:
    /// One note for each letter, in that order.
    void OpenWith(const QString& letters)
    {
        // Each new note goes to the bottom in turn, which makes the order that of the letters.
        // Notes that were there before, as in the shared test, stay above them.
        for (const QChar letter : letters)
            ASSERT_OK(CurrentDatabase().MoveNote(AddEntry(CurrentDatabase(), EntryType::Note, letter),
                                                 OXDatabase::BottomOfNotes));
        OpenView(ViewType::Notebook);
        Trigger(Command::SortNotesByPosition);
    }

    // Takes the ids from the list but the texts from the database. In a scrolled list the first
    // letter is that of the first line in sight.
    static QString Letters()
    {
        QString letters;
        for (const EntryId id : Listed())
            letters += ReadEntry(CurrentDatabase(), id).Record().text;
        return letters;
    }

    static void Drag(int from, int to) { DragMouse(List().Pane(), LinePoint(from), LinePoint(to)); }

    // Both expectations are set up before the step that needs them: the dialog before the command,
    // and the refusal inside the dialog before OK is clicked. The lambda may refer to the
    // arguments because the dialog runs within Trigger().
    void Position(int line, const QString& end, const QString& refusal = {})
    {
        Select({Listed().at(line)});
        script.ExpectDialog("Position Note", [&](QDialog& dialog) {
            SavePicture(dialog, "position-note");
            Click(dialog, end);
            if (!refusal.isEmpty())
                script.ExpectMessage(refusal);
            Click(dialog, "ok");
        });
        Trigger(Command::PositionNote);
    }
};

TEST_F(NotebookTest, ADraggedNoteTakesThePlaceOfTheLine)
{
    OpenWith("abcde");
    for (const auto& [from, to, order] :
         {std::tuple(0, 2, "bcade"), {4, 1, "becad"}, {1, 5, "bcade"}, {2, 0, "abcde"}, {3, 2, "abdce"}}) {
        Drag(from, to);
        EXPECT_EQ(Letters(), order);
    }
}

TEST_F(NotebookTest, ANoteDraggedFromAnotherViewIsNotPlaced)
{
    OpenWith("abc");
    constexpr QSize Size{380, 400};
    List().setGeometry({{Size.width(), 0}, Size});
    // Kept in global coordinates while the notebook is still the active list. After the next line,
    // LinePoint() speaks of the global list.
    const QPoint firstLine = List().Pane().mapToGlobal(LinePoint(0));
    OpenView(ViewType::GlobalList).Window().setGeometry({{}, Size});
    const std::vector<EntryId> newestFirst = Listed();
    ASSERT_EQ(ReadEntry(CurrentDatabase(), newestFirst.front()).Record().text, "c");

    OXViewPane& pane = List().Pane();
    DragMouse(pane, LinePoint(0), pane.mapFromGlobal(firstLine));
    OpenView(ViewType::Notebook);
    EXPECT_EQ(Letters(), "abc");
}

TEST_F(NotebookTest, ANoteThatMayNotBeChangedStaysWhereItWasAndTheUserIsTold)
{
    StartShared();
    AddUser(CurrentDatabase(), "Ann");
    TestDatabase ann(CurrentDatabase().Path(), "Ann");
    // Everyone may view Ann's note, but she gives no right to modify it. It goes to the bottom
    // before the user's own notes exist, and thus ends up first.
    const EntryId annsNote =
        AddEntry(ann, EntryType::Note, "c", [](EntryRecord& record) { record.rights.view = Sharing::Everyone; });
    ASSERT_OK(ann.MoveNote(annsNote, OXDatabase::BottomOfNotes));
    OpenWith("ab");
    ASSERT_EQ(Letters(), "cab");

    script.ExpectMessage("Unable to Position 1 entry(s) - entry in use, or no Modify rights.");
    Drag(0, 2);
    EXPECT_EQ(Letters(), "cab");
}

TEST_F(NotebookTest, TheListScrollsWhileANoteIsHeldBelowIt)
{
    OpenWith("abcdefghijklmnopqrstuvwxyz");
    OXViewPane& pane = List().Pane();
    QTest::mousePress(&pane, Qt::LeftButton, {}, LinePoint(0));
    // Five pixels below the pane with the button still down, which keeps the list scrolling.
    MoveHeldMouse(pane, {LinePoint(0).x(), pane.height() + 5});
    // No note moves before the button is released, so a front letter of d or later can only come
    // from scrolling by three lines or more.
    ASSERT_TRUE(QTest::qWaitFor([] { return Letters().front() >= 'd'; }));

    MoveHeldMouse(pane, LinePoint(1));
    const QString before = Letters();
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, LinePoint(1));
    QCoreApplication::processEvents();
    // The note comes from above, so it lands behind the line it is dropped on: "defg" in sight
    // becomes "dea" and so on.
    EXPECT_EQ(Letters().left(3), before.left(2) + 'a');

    Drag(2, 0);
    EXPECT_EQ(Letters().left(2), before.left(1) + 'a') << "The first line of a scrolled list is not the top.";
}

TEST_F(NotebookTest, FindDateMovesOnlyTheListByFollowUpDate)
{
    // By follow-up date the order is b, c, a, for the days 1, 2 and 3. Asking for day 2 must leave
    // the focus on b while the list is sorted by title.
    for (const auto& [title, day] : {std::pair("a", 3), {"b", 1}, {"c", 2}}) {
        AddEntry(CurrentDatabase(), EntryType::Note, title, [t = title, d = day](EntryRecord& note) {
            note.title = t;
            note.entryDate = TestNow.AddDays(d);
        });
    }
    OpenView(ViewType::Notebook);
    // The second line has the focus: "b" by title, and by follow-up date "c", the note of that day.
    for (const auto& [mode, focused] :
         {std::pair(Command::SortNotesByTitle, "b"), {Command::SortNotesByDueDate, "c"}}) {
        Trigger(mode);
        QTest::mouseClick(&List().Pane(), Qt::LeftButton, {}, LinePoint(1));
        List().ShowDate(TestNow.AddDays(2));
        EXPECT_EQ(ReadEntry(CurrentDatabase(), List().Pane().FocusEntryId()).Record().text, focused);
    }
}

TEST_F(NotebookTest, TheDialogMovesANoteToEitherEndUnlessItIsInUse)
{
    OpenWith("abc");
    Position(2, "top");
    EXPECT_EQ(Letters(), "cab");
    Position(1, "bottom");
    EXPECT_EQ(Letters(), "cba");

    // The note b stays in use while this object lives, so both the dialog and the drag that follow
    // are refused.
    const OXEntry held = ReadEntry(CurrentDatabase(), Listed().at(1), ReadMode::ForChange);
    Position(1, "top", "Unable to Position 1 entry(s) - entry in use, or no Modify rights.");
    script.ExpectMessage("Unable to Position");
    Drag(1, 0);
    EXPECT_EQ(Letters(), "cba");
}

} // namespace
