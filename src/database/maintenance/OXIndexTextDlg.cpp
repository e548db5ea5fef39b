/*
 * Runs the text indexer from a dialog that explains it, and offers the start when entries still
 * lack an index. The build runs inside CanClose(), so the dialog stays up until Build() returns. A
 * cancel in that time goes through reject(), which raises m_cancelled; the functor holds a
 * reference to this flag and hands its value to the indexer through ShouldStop().
 */
#include "database/maintenance/OXIndexTextDlg.h"

#include "database/exchange/KVThermometerFeedback.h"
#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr HelpContext SpeedupHelp{547};
constexpr int LongestSavedText = 500;
constexpr char Explanation[] =
    "This operation may take some time.  Pressing cancel will stop the operation.  If you stop it, then start it again "
    "later, it will begin from where it left off.  Search speed will not be increased until the operation is "
    "completed.";
constexpr char Blocked[] = "Indexing cannot be started or must be suspended because another user is searching or "
                           "indexing.  Indexing will resume as soon as possible.";

} // namespace

KVTextIndexerUIFunctor::KVTextIndexerUIFunctor(QLabel& text, const bool& cancelled)
    : m_text(text)
    , m_cancelled(cancelled)
{
}

bool KVTextIndexerUIFunctor::ShouldStop()
{
    return m_cancelled;
}

void KVTextIndexerUIFunctor::ReportState(State state)
{
    if (state == State::Suspended) {
        // A second Suspended in a row must not save the notice in place of the explanation.
        if (!m_savedText)
            m_savedText = m_text.text().left(LongestSavedText);
        m_text.setText(Blocked);
        return;
    }
    // Without an earlier suspension there is no saved text, and the label reads "Indexing
    // resumed". Clearing the copy lets the next suspension save afresh.
    m_text.setText(m_savedText.value_or("Indexing resumed"));
    m_savedText.reset();
}

OXIndexTextDlg::OXIndexTextDlg(QWidget* parent)
    : OXDialog(SpeedupHelp, parent, "Text Search Speedup")
    , m_text(CreateWrappedLabel(Explanation))
    , m_progress(new KVThermometerFeedback)
{
    m_text->setObjectName("explanation");
    m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * 60);
    Body()->addWidget(m_text);
    Body()->addWidget(m_progress);
    QPushButton* start = Button(QDialogButtonBox::Ok);
    start->setText("&Start speedup");

    const Fallible<int> unindexed = OXTextIndex(CurrentDatabase()).CountUnindexed();
    // With 12 entries left, the dialog keeps its start button. A count of 0 and a failed count
    // both fall through to a dialog without one, told apart by the text.
    if (unindexed && *unindexed > 0)
        return;
    start->hide();
    m_progress->hide();
    if (QPushButton* help = Button(QDialogButtonBox::Help))
        help->hide();
    m_text->setText(unindexed ? "Database is completely indexed." : "Error occurred.");
}

void OXIndexTextDlg::reject()
{
    if (m_progress->IsRunning())
        m_cancelled = true;
    else
        OXDialog::reject();
}

bool OXIndexTextDlg::CanClose()
{
    // A second OK during the build must not start another.
    if (m_progress->IsRunning())
        return false;
    Button(QDialogButtonBox::Ok)->hide();
    if (QPushButton* help = Button(QDialogButtonBox::Help))
        help->hide();
    m_progress->Start({}, *Buttons());
    m_progress->Begin({});

    KVTextIndexerUIFunctor answers(*m_text, m_cancelled);
    ReportError(OXTextIndex(CurrentDatabase()).Build(answers, *m_progress), "The text index was not completed.");
    CurrentDatabase().Listener().NotifyUi(CurrentDatabase().Name());
    return true;
}
