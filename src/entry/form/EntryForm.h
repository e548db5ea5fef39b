// The fields at the head of the entry dialog. Each type of entry has a form of its own.
#pragma once

#include "entry/form/EntryDraft.h"
#include "shell/Services.h"

#include <QWidget>

class QLayout;

/// A form shows its draft from its constructor on. Dates and times go into the record as their fields are left, and
/// everything else in Read.
class EntryForm : public QWidget {
    Q_OBJECT

public:
    /// Puts every field into the record. Gives the first control that cannot be read, or null.
    [[nodiscard]] virtual QWidget* Read() = 0;
    /// Asks about values that are allowed but unlikely. Gives the control that the user wants to return to, or null.
    [[nodiscard]] virtual QWidget* Confirm() { return nullptr; }
    /// After saving: keeps the choices that later dialogs offer again.
    virtual void RememberChoices() {}
    /// Takes the date and times that are being typed, as leaving their fields would.
    virtual void TakeTypedTimes() {}

    /// Where typing starts. Null means the note editor.
    virtual QWidget* FirstField() const { return nullptr; }
    virtual void MakeReadOnly();

    virtual bool CanFinish() const { return false; }
    virtual void Finish() {}
    /// Twice a second.
    virtual void Tick() {}
    virtual void StopCallTimer() {}
    virtual void ApplyAddressFormat() {}

signals:
    /// Whether the entry recurs, has a date or is finished may have changed.
    void StateChanged();
    void CustomizeWanted();
    /// The buttons of a received message.
    void ReplyWanted();
    void AddTaskWanted();

protected:
    explicit EntryForm(EntryDraft& draft);

    EntryDraft& Draft() const { return m_draft; }
    EntryRecord& Record() const { return m_draft.Record(); }
    void SetContent(QLayout* content);

private:
    EntryDraft& m_draft;
};

/// The form of the draft's type.
EntryForm* CreateEntryForm(EntryDraft& draft);
