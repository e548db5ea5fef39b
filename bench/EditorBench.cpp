// What a key costs in a note of 60,000 characters, from the key press to the finished picture.
#include "controls/editor/OXTextEditor.h"
#include "harness/Bench.h"

namespace {

constexpr int NoteLength = 60'000;
constexpr int Keys = 201;
constexpr QSize EditorSize{900, 600};

void MeasureTyping(const QString& name, const QString& passage)
{
    // One repeat more than the division gives makes up for its rounding down. The bare sentence
    // has 83 characters: 60,000 / 83 + 1 = 723 repeats make 60,009, cut to 60,000.
    const QString note = passage.repeated(NoteLength / passage.size() + 1).left(NoteLength);
    OXTextEditor editor(nullptr);
    editor.resize(EditorSize);
    Require(editor.ApplySettings({.note = EditorTextBlock{note}}), "loading the note");
    // Both ends are equal, so nothing is selected and each key inserts in the middle instead of
    // replacing text. The length check at the end relies on that.
    editor.SetSelection(NoteLength / 2, NoteLength / 2);
    QApplication::processEvents();

    const QString typed = "typing on ";
    int count = 0;
    const auto pressKey = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed[count++ % typed.size()]);
        QApplication::sendEvent(&editor, &key);
        editor.viewport()->repaint();
    };
    Report(name, CpuMilliseconds(pressKey, Keys), "ms");
    Require(editor.Text().size() == NoteLength + count, "typing");
}

void MeasureEditor()
{
    const QString sentence = "Ask the printers whether the spring catalogue can be ready a week before the fair. ";
    // A line break after every five sentences makes paragraphs of 415 characters; without it the
    // whole note is one paragraph.
    MeasureTyping("editor.key", sentence.repeated(5) + "\n");
    MeasureTyping("editor.key.one_paragraph", sentence);
}

const Benchmark editor("editor", MeasureEditor);

} // namespace
