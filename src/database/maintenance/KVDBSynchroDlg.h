// File > Synchronize: compares the open database with a copy, shows the entries changed in both side by side, and
// brings the two together by the chosen rule.
#pragma once

#include "engine/maintenance/KVDBSynchroMgr.h"
#include "ui/OXDialog.h"

class OXThermoDialogBase;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

class KVDBSynchroDlg : public OXDialog, private KVDBSynchroMgrListener {
public:
    explicit KVDBSynchroDlg(QWidget* parent);
    ~KVDBSynchroDlg() override;

    /// Asks for the other database, compares, and shows the result until the user proceeds or cancels.
    void Run();

private:
    void ShowEntryType(const QString& type) override;
    void ShowModified(const QString& central, const QString& remote) override;
    void AddLinePair(const QString& central, const QString& remote, bool first) override;
    void ShowProgress(const QString& text) override;

    bool Prepare(const QString& remotePath);
    void ShowSummary(SyncPreparation preparation);
    void Navigate(bool forward);
    void UpdateKeepBoxes();
    void FollowListScroll();
    void Proceed();
    SyncRule ChosenRule() const;

    std::unique_ptr<KVDBSynchroMgr> m_manager;
    OXThermoDialogBase* m_progress = nullptr;
    QButtonGroup* m_rules;
    QCheckBox* m_keepCentral;
    QCheckBox* m_keepRemote;
    QLabel* m_centralName;
    QLabel* m_remoteName;
    QLabel* m_entryType;
    QLabel* m_centralModified;
    QLabel* m_remoteModified;
    QLabel* m_summary;
    QLabel* m_lastSync;
    QListWidget* m_centralLines;
    QListWidget* m_remoteLines;
    QScrollBar* m_scroll;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_moreInformation;
    QPushButton* m_proceed;
};
