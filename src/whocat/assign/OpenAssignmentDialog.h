// The way from an entry's dialog to the lists of its categories, assignees, recipients and rights.
#pragma once

class QWidget;
struct EntryHeader;

/// Which set of the entry is edited.
enum class AssignmentField { Categories, Assignees, MailTo, ViewingRights, ModifyRights };

enum class AssignmentMode {
    OneEntry,
    /// The entry may only be looked at.
    ReadOnly,
    /// The chosen items will be added to several entries, or will replace theirs.
    SeveralEntries,
    /// The chosen items will be taken from several entries.
    Removal,
};

/// Runs the field's dialog. On OK it changes that one set of `entry`, and returns true. The entry's type and owner
/// decide what is offered; the recipients that are stored under its id cannot be taken back.
bool OpenAssignmentDialog(QWidget* parent, AssignmentField field, EntryHeader& entry,
                          AssignmentMode mode = AssignmentMode::OneEntry);
