// The buttons for an entry's assignees, categories, recipients and rights, each beside what is chosen now.
#pragma once

#include "entry/questions/OXMultQuestion.h"

#include <QWidget>

#include <map>

class EntryDraft;
class QGridLayout;
class QLabel;
enum class AssignmentField;
enum class EntryChange;

// The panel refers to the draft and doesn't copy it, so the draft must outlive the panel.
class AssignmentPanel : public QWidget {
public:
    explicit AssignmentPanel(EntryDraft& draft);

private:
    struct Line;

    void AddLine(const Line& line, std::function<void()> action);
    QString TextOf(EntryChange field) const;
    void ShowTexts();

    bool ChooseForOne(AssignmentField field);
    void ChooseForSeveral(AssignmentField field, MultipleChoice choice);
    void CmAssign(WhoCatFamily family);
    void CmMailTo();
    void CmRights();

    EntryDraft& m_draft;
    QGridLayout* m_grid;
    // The map doesn't own these labels, and erasing an entry deletes no widget. Looking up a
    // missing field with [] would add a null label, so find is the way to ask.
    std::map<EntryChange, QLabel*> m_texts;
    std::map<AssignmentField, MultipleChoice> m_lastChoices;
};
