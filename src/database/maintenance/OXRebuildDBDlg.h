// File > Rebuild: a repaired copy of a whole database, or the dates of its recurring and multi-day entries made anew.
#pragma once

#include "os/Result.h"
#include "ui/OXDialog.h"

class KVThermometerFeedback;
class QLineEdit;

/// Asks for the backup name, and runs the rebuild while it shows the engine's progress. The database is closed.
class OXRebuildDBDlg : public OXDialog {
public:
    OXRebuildDBDlg(const QString& databasePath, QWidget* parent);

    void reject() override;

protected:
    bool CanClose() override;

private:
    /// False after a failure, which has been explained, and after a cancel.
    bool RunRebuild(const QString& backupPath);

    QString m_databasePath;
    QLineEdit* m_backupName;
    QLineEdit* m_temporaryDirectory;
    KVThermometerFeedback* m_progress;
};

/// Explains the repair of recurring entries, and runs it on OK.
class OXRebuildCycDlg : public OXDialog {
public:
    explicit OXRebuildCycDlg(QWidget* parent);

    void reject() override;

protected:
    bool CanClose() override;

private:
    KVThermometerFeedback* m_progress;
};

/// The commands, with everything around the dialogs: the views close, and the database closes and opens again.
void RebuildEntireDatabase();
/// Says that the database at `path` is damaged, and rebuilds it when the user wishes: Result::Ok when it is open
/// again, rebuilt; Cancelled when the user would not. A database that is open closes for the rebuild, and when it does
/// not open again (the user cancels the login, say), the user chooses another, as after the Rebuild command. Damaged
/// when asked again while the first offer runs, which the caller reports as it would any other failure.
Result OfferRebuild(const QString& path);
void RebuildRecurringEntries();
