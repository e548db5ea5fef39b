// Chooses the users who receive a message, or who are notified of another entry, and shows how they have answered.
#pragma once

#include "whocat/assign/WhocatAssignmentDialog.h"

struct EntryHeader;

class MailToAssignmentDialog : public WhocatAssignmentDialog {
public:
    MailToAssignmentDialog(QWidget* parent, EntryHeader& entry, bool readOnly);

private:
    bool CanClose() override;

    EntryHeader& m_entry;
};
