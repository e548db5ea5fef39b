// Drives the whole program as its user would, for the benchmarks that measure it with its main window: answers the
// questions of the start, opens the views, and stores an entry through its dialog.
#pragma once

#include "engine/record/EntryType.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>

class OXEntryModify;
class QWidget;

/// When the login is answered: at once, or as a user does, who types the password into a dialog that they see, once
/// the login dialog has been painted. The start's memory is measured the second way: the windows that a user sees at
/// the login are painted by the time the password is checked, and the check's memory comes on top of theirs.
enum class LoginAnswer { AtOnce, OncePainted };

/// Logs in as the supervisor, and declines the view chooser and the tip of the day: the benchmark opens the views
/// itself.
class StartAnswerer : public QObject {
public:
    explicit StartAnswerer(LoginAnswer answer = LoginAnswer::AtOnce);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LoginAnswer m_answer;
    /// The login dialog shown and not yet answered, until its first paint.
    QPointer<QDialog> m_unpaintedLogin;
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
/// Takes the last letter of the note away again, as a user who corrects a word before pressing OK.
void TakeBackLetter(OXEntryModify& dialog);
/// The entry dialog opened last.
OXEntryModify& TopEntryDialog();
/// Clicks the button of that name and lets the program carry out what follows.
void Press(QWidget& dialog, const char* button);

/// From OK in the dialog of an appointment, with a letter added to its note, until the dialog is gone: wall time,
/// since what a save waits for may be a lock. With `takeBack`, the letter added by the last such save is taken away.
double MeasureOneSave(bool takeBack = false);

/// The words that the searches look for in turn, each another, so that none finds what the database kept from an
/// earlier one.
inline const QStringList WordsToSearch = {"budget",  "Abbott", "catalog",  "Garcia",
                                          "invoice", "Novak",  "warranty", "Tanaka"};
/// A word search in the list of everything, through its dialog; the moment of its OK on the wall clock.
double SearchWord(const QString& word);

/// One view after the other, each through its command, with the events between them that a user's clicks leave. With
/// a prefix, each view's opening is a figure of its own, wall-clock.
void OpenViewsInTurn(const QString& prefix = {});
void CloseEveryView();
/// One round of a user's session: every view opened in turn, a word search for the round's word and its clearing, a
/// save, and every view closed. Every other save takes back the letter that the one before it added, so that the
/// appointment's text does not grow longer the longer a session lasts.
void RunSessionRound(int round);

/// A line of the process status in MiB, such as the resident size "VmRSS:" or its part not mapped from files,
/// "RssAnon:".
double StatusMebibytes(QByteArrayView key);
/// What the program has taken from malloc and not given back: against the resident size, it tells memory in use from
/// memory that the allocator keeps.
double HeapInUseMebibytes();

/// The median time from OK in the entry dialog of an appointment, with a letter added to its note, to the repainted
/// views behind it. The lists that count in steps after their views have opened finish first: the time is the
/// save's alone, whenever it comes after the opening.
double MeasureSave(int runs);
