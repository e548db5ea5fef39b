// Tools > Speedup Text Search: builds the word index, or goes on with it from where it stopped.
#pragma once

#include "engine/entry/OXTextIndex.h"
#include "ui/OXDialog.h"

class KVThermometerFeedback;
class QLabel;

/// What the indexer asks the dialog, and the states it reports, which the dialog's text shows.
class KVTextIndexerUIFunctor : public KVTextIndexerFunctor {
public:
    KVTextIndexerUIFunctor(QLabel& text, const bool& cancelled);

    bool ShouldStop() override;
    void ReportState(State state) override;

private:
    QLabel& m_text;
    const bool& m_cancelled;
    /// The explanation, while a notice about another user stands in its place.
    std::optional<QString> m_savedText;
};

class OXIndexTextDlg : public OXDialog {
public:
    explicit OXIndexTextDlg(QWidget* parent);

    void reject() override;

protected:
    bool CanClose() override;

private:
    QLabel* m_text;
    KVThermometerFeedback* m_progress;
    bool m_cancelled = false;
};
