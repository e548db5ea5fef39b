// Drives the whole program as its user would, for the benchmarks that measure it with its main window: answers the
// questions of the start, opens the views, and stores an entry through its dialog.
#pragma once

#include "engine/record/EntryType.h"

#include <QObject>

class OXEntryModify;
class QWidget;

/// Logs in as the supervisor, and declines the view chooser and the tip of the day: the benchmark opens the views
/// itself.
class StartAnswerer : public QObject {
public:
    StartAnswerer();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Counts the paint events of a window and of the widgets in it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window);
    bool eventFilter(QObject* watched, QEvent* event) override;
    int Count() const { return m_count; }

private:
    QWidget& m_window;
    int m_count = 0;
};

/// Handles what is posted, paints and deletions included.
void Settle();

/// Opens, through its command, one view of each kind that is not open yet.
void OpenEveryView();
/// Whether every pane whose scroll bar needs a count has counted its list, as a long list does in steps between
/// events in the seconds after its view opens.
bool AreTheListsCounted();
/// Lets the program run until the panes have counted their lists, which they do in steps after they have opened,
/// so that a figure taken afterwards holds none of those steps.
void WaitUntilCounted();
/// Lets the program run until it has read the opened file through for damaged pages, which its thread of its own
/// does for seconds in a large file: the processor time of a figure taken meanwhile would hold that reading.
void WaitForPageCheck();

/// The largest resident size of this process so far.
double PeakResidentMebibytes();

/// A stored appointment of one day, so that opening it asks nothing.
EntryId FindAppointment();
OXEntryModify& OpenEntryDialog(EntryId id);
/// Types a letter at the end of the note, as a user who adds a word before pressing OK.
void ChangeNote(OXEntryModify& dialog);
/// The entry dialog opened last.
OXEntryModify& TopEntryDialog();
/// Clicks the button of that name and lets the program carry out what follows.
void Press(QWidget& dialog, const char* button);

/// The median time from OK in the entry dialog of an appointment, with a letter added to its note, to the repainted
/// views behind it. The lists that count in steps after their views have opened finish first: the time is the
/// save's alone, whenever it comes after the opening.
double MeasureSave(int runs);
