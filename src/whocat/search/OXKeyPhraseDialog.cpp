/*
 * Asks for words on one page and, after OK, runs a trial query behind a progress page before the
 * dialog may close. `m_state` links the two: CanClose() calls Search(), the running query calls
 * back into Step(), and Step() lets pending events through. A Cancel among them reaches reject(),
 * which then only sets Stopping; Step() sees that and answers false, and Search() returns to the
 * input page.
 */
#include "whocat/search/OXKeyPhraseDialog.h"

#include "controls/editor/OXSearchStrings.h"
#include "controls/edits/KVComboBox.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/query/KVViewQuery.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "ui/OXThermoDialogBase.h"
#include "whocat/WhoCatHelp.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

/// From this many bytes of text without an index, the index is worth a hint.
constexpr qint64 SlowSearchVolume = 524288;
constexpr int MillisecondsBetweenUpdates = 40;
constexpr int FullGauge = 100;

/// Shared by all views.
QString& LastWords()
{
    static QString words;
    return words;
}

QWidget* PageOf(QLayout* layout)
{
    auto* page = new QWidget;
    layout->setContentsMargins({});
    page->setLayout(layout);
    return page;
}

} // namespace

// The pages are created after the widgets they hold, which follows the order of the members in the
// class. SetState() uses both pages and `m_clear`, so it comes last.
OXKeyPhraseDialog::OXKeyPhraseDialog(QWidget* parent, KVViewQuery& query)
    : OXMergeDialog(help::WordSearch, parent, "Search by Word")
    , m_query(query)
    , m_words(Named<KVComboBox>("words", OXKeyPhrase::MaxLength))
    , m_wholeWord(Named<QCheckBox>("wholeWord", "&Whole word"))
    , m_gauge(Named<QProgressBar>("gauge"))
    , m_clear(AddButton("clear", "C&lear", [this] { CmClear(); }))
    , m_inputPage(CreateInputPage())
    , m_searchPage(CreateSearchPage())
{
    const OXKeyPhrase& inForce = query.Search().words;
    m_wholeWord->setChecked(inForce.IsSet() && inForce.WholeWords());
    InsertPage(m_inputPage, help::WordSearch);
    InsertPage(m_searchPage, help::WordSearch);
    Body()->addLayout(Column({PageArea(), m_wholeWord}));
    SetState(State::Asking);
}

QWidget* OXKeyPhraseDialog::CreateInputPage()
{
    const OXKeyPhrase& inForce = m_query.Search().words;
    // Words in force in the query win over those last searched for.
    const QString proposed = inForce.IsSet() ? inForce.Text() : LastWords();
    m_words->addItems(OXSearchStrings::Instance().Entries());
    if (!proposed.isEmpty())
        m_words->setEditText(proposed);
    return PageOf(Column({CreateLabel("&Search for:", m_words), m_words, Stretch}));
}

QWidget* OXKeyPhraseDialog::CreateSearchPage()
{
    const bool slow = OXTextIndex(m_query.Database()).GetTextSearchVolume(SlowSearchVolume) > SlowSearchVolume;
    const QString hint = "Select 'Speedup Text Searching' from the 'Tools' menu to increase search speed.";
    m_gauge->setMaximum(FullGauge);
    return PageOf(Column({CreateWrappedLabel(slow ? hint : "Searching..."), m_gauge, Stretch}));
}

void OXKeyPhraseDialog::reject()
{
    if (m_state == State::Asking)
        OXMergeDialog::reject();
    else
        m_state = State::Stopping;
}

bool OXKeyPhraseDialog::CanClose()
{
    const QString text = m_words->currentText().left(OXKeyPhrase::MaxLength);
    OXKeyPhrase phrase;
    // An empty text skips the search and stores a blank phrase, which lifts the word criterion.
    // Other words are remembered before the search, so they are offered again even if it is
    // stopped.
    if (!text.isEmpty()) {
        if (!phrase.SetText(text, m_wholeWord->isChecked()))
            return Refuse(m_words);
        OXSearchStrings::Instance().AddToTop(text);
        LastWords() = text;
        if (!Search(phrase))
            return false;
    }
    m_query.Search().words = phrase;
    return true;
}

void OXKeyPhraseDialog::CmClear()
{
    m_query.Search().words.Clear();
    done(Accepted);
}

/// The database keeps the answer, so the owner's query is left alone until the search has run to its end.
bool OXKeyPhraseDialog::Search(const OXKeyPhrase& phrase)
{
    KVViewQuery trial(m_query.Database());
    trial.Search().words = phrase;
    m_gauge->setValue(0);
    // An invalid timer makes the first Step() update the gauge at once.
    m_sinceUpdate.invalidate();
    SetState(State::Searching);
    const Result result = trial.Run(*this);
    // Has to be read before SetState() puts Asking in place of Stopping.
    const bool stopped = m_state == State::Stopping;
    SetState(State::Asking);
    return Succeeded(result, "The search failed.") && !stopped;
}

void OXKeyPhraseDialog::SetState(State state)
{
    m_state = state;
    const bool asking = state == State::Asking;
    ShowPage(asking ? m_inputPage : m_searchPage);
    m_wholeWord->setEnabled(asking);
    // Clear acts on the words in the query, not on those being typed, so it is enabled only when
    // the query has some.
    m_clear->setEnabled(asking && m_query.Search().words.IsSet());
    Button(QDialogButtonBox::Ok)->setEnabled(asking);
    Button(QDialogButtonBox::Help)->setEnabled(asking);
    if (asking) {
        m_words->setFocus();
        m_words->Edit().selectAll();
    } else {
        Button(QDialogButtonBox::Cancel)->setFocus();
    }
}

bool OXKeyPhraseDialog::Step(qint64 done, qint64 total)
{
    if (!m_sinceUpdate.isValid() || m_sinceUpdate.hasExpired(MillisecondsBetweenUpdates)) {
        // With 50 of 200 done the gauge shows 50 * 100 / 200 = 25. A total of 0 shows 0, as it
        // cannot be divided by.
        m_gauge->setValue(total > 0 ? static_cast<int>(done * FullGauge / total) : 0);
        OXThermoDialogBase::HandleEventsDuringWork();
        // Restarts after the events are handled, so the time they took does not count towards the
        // 40 milliseconds.
        m_sinceUpdate.start();
    }
    // Has to come after the event handling, during which reject() may have changed the state.
    return m_state == State::Searching;
}
