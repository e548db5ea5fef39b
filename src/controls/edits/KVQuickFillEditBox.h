// An edit that completes what is typed from a list of earlier texts, and steps through that list with Up and Down.
#pragma once

#include "controls/edits/OXEdit.h"

/// Once the user edits a text that is not a completion, it is a plain edit until it is empty again.
class KVQuickFillEditBox : public OXEdit {
protected:
    KVQuickFillEditBox(int textLimit, OXEditCaps caps, QWidget* parent);

    /// The first text of the list that begins with the prefix.
    virtual std::optional<QString> FindCompletion(const QString& prefix) = 0;
    virtual std::optional<QString> NextEntry() = 0;
    virtual std::optional<QString> PreviousEntry() = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    bool TakeKey(const QKeyEvent& event);
    void Complete(const QString& prefix);
    void ShowEntry(const std::optional<QString>& entry);
    void Replace(const QString& newText);

    /// What the user typed of the text shown. Nothing while the edit is plain.
    std::optional<QString> m_typedPrefix;
};
