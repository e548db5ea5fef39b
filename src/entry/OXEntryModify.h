// The dialog in which an entry of any type is added or changed. StartEntryDialog.h has the ways to open it.
#pragma once

#include "entry/form/EntryDraft.h"
#include "entry/links/PendingLinks.h"
#include "shell/EntryDialogList.h"
#include "ui/OXDialog.h"

#include <QPointer>

#include <memory>

class EntrySheet;
class QAbstractButton;
enum class SaveQuestion;

/// This class is the dialog's life: its buttons, its ends and its ties to other dialogs. EntrySheet holds the fields,
/// and EntrySaver checks and stores them. Cancel discards; the window's close button asks.
class OXEntryModify : public OXDialog, public EntryDialog {
    Q_OBJECT

public:
    explicit OXEntryModify(EntryDraft draft);
    ~OXEntryModify() override;

    /// Shows it modeless. `source` is the dialog that it was opened from, if any.
    void Start(OXEntryModify* source);

    const OXEntry& Entry() const { return m_draft.Entry(); }
    /// Links the edited entry with that one when the dialog ends.
    void QueueEntryId(EntryId id);
    /// Stops the timer of a phone call.
    void ShowOnOffState();

    QWidget& Window() override { return *this; }
    EntryId EditedEntry() const override { return m_draft.OpenedId(); }
    bool SaveOrDiscard(bool save) override;
    void RefreshLinkedPage() override;

    void done(int result) override;

private:
    bool CanClose() override;
    void closeEvent(QCloseEvent* event) override;

    QAbstractButton* AddTool(const QString& name, const QString& icon, const QString& tip,
                             void (OXEntryModify::*action)());
    void CreateTools();
    void EnableTools();
    void FillControls();
    void ContinueWith(OXEntry entry);

    bool Save(SaveQuestion question);
    void CommitPendingWork();

    void CmAddAnother();
    void CmDuplicate();
    void CmDelete();
    void CmFinish();
    void CmReply();
    void CmAddTask();

    EntryDraft m_draft;
    PendingLinks m_pending;
    /// It refers to the two above, so it must go first.
    std::unique_ptr<EntrySheet> m_sheet;

    QPointer<OXEntryModify> m_source;
    QList<QPointer<OXEntryModify>> m_children;

    QAbstractButton* m_addAnother = nullptr;
    QAbstractButton* m_duplicate = nullptr;
    QAbstractButton* m_delete = nullptr;
    QAbstractButton* m_finish = nullptr;
    bool m_saving = false;
    bool m_ended = false;
};
