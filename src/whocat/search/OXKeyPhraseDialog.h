// Search by Word: asks for the words, and looks through the database for them before it closes.
#pragma once

#include "os/KVTaskFeedbackProtocol.h"
#include "ui/OXMergeDialog.h"

#include <QElapsedTimer>

class KVComboBox;
class KVViewQuery;
class OXKeyPhrase;
class QCheckBox;
class QProgressBar;

class OXKeyPhraseDialog : public OXMergeDialog, private KVTaskFeedbackProtocol {
public:
    OXKeyPhraseDialog(QWidget* parent, KVViewQuery& query);

    /// During the search this only stops it, and the words can be changed again.
    void reject() override;

private:
    enum class State { Asking, Searching, Stopping };

    QWidget* CreateInputPage();
    QWidget* CreateSearchPage();
    bool CanClose() override;
    void CmClear();
    bool Search(const OXKeyPhrase& phrase);
    void SetState(State state);
    bool Step(qint64 done, qint64 total) override;

    KVViewQuery& m_query;
    KVComboBox* m_words;
    QCheckBox* m_wholeWord;
    QProgressBar* m_gauge;
    QPushButton* m_clear;
    QWidget* m_inputPage;
    QWidget* m_searchPage;
    State m_state = State::Asking;
    QElapsedTimer m_sinceUpdate;
};
