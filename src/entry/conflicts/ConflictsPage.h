// The schedule dialog's page of the entries whose time overlaps that of the edited one.
#pragma once

#include "engine/record/EntryType.h"

#include <QWidget>

class ConflictsLB;
class OXEntry;
class QCheckBox;
class QPushButton;

class ConflictsPage : public QWidget {
    Q_OBJECT

public:
    /// The entry must outlive it. The list is empty until Refresh.
    explicit ConflictsPage(const OXEntry& edited, QWidget* parent = nullptr);

    /// Checks the entry's record as it is now and lists what it finds. False when it could not check, which it has
    /// reported: the list is empty then.
    bool Refresh();
    bool HasConflicts() const;

signals:
    /// The user asked for a new check: the moment to put what was typed into the record.
    void AboutToUpdate();
    /// The list is up to date.
    void Refreshed();

private:
    bool OffersOneOccurrence() const;
    void ShowSelection();
    void CmUpdateConflicts();
    void CmModifyConflict();
    void CmDeleteConflict();

    const OXEntry& m_edited;
    ConflictsLB* m_list;
    QPushButton* m_modify;
    QPushButton* m_delete;
    QCheckBox* m_oneOccurrence;
};
