/*
 * Maps each Result to one fixed English sentence through a single switch, with no state. The
 * sentence carries neither the code's number nor the name of the file or entry concerned, so a
 * caller that wants to show those has to add them.
 */
#include "os/Result.h"

QString DescribeResult(Result result)
{
    // Without a default label, compilers that check switches over enums can warn when a new
    // enumerator has no sentence here.
    switch (result) {
    // Also the text for a value that matches no case, by way of the call at the end.
    case Result::Failed:
        return "The operation failed.";
    case Result::Ok:
        return "The operation succeeded.";
    case Result::NotConfirmed:
        return "The operation was not confirmed.";
    case Result::AccessDenied:
        return "You do not have the right to do this.";
    case Result::NotFound:
        return "The item was not found. It may have been deleted.";
    case Result::NoDatabase:
        return "No database is open.";
    case Result::AlreadyExists:
        return "A file of that name already exists.";
    case Result::WriteFailed:
        return "The file could not be written.";
    case Result::OutOfMemory:
        return "There is not enough memory.";
    case Result::NotADatabase:
        return "The file is not a Kelvane Organizer database.";
    // Speaks of a path on disk, where NotFound speaks of an item. ProfileFile::WriteString does
    // not pass this on from its read, since it starts a new file instead.
    case Result::FileNotFound:
        return "The file or folder does not exist.";
    case Result::ReadFailed:
        return "The file could not be read.";
    case Result::DiskFull:
        return "The disk is full.";
    case Result::ReadOnly:
        return "The file or its folder is read-only, or you may not use it.";
    case Result::Damaged:
        return "The file is damaged.";
    case Result::NewerVersion:
        return "The file was written by a newer version of Kelvane Organizer.";
    case Result::FolderGone:
        return "The database's folder is gone: it was removed or moved while the database was open.";
    case Result::Cancelled:
        return "The operation was cancelled.";
    case Result::DatabaseInUse:
        return "The database is in use.";
    case Result::EntryInUse:
        return "The entry is in use.";
    // ProfileFile::WriteString also returns this, for a value that contains a line break.
    case Result::InvalidArgument:
        return "The operation cannot be applied to this item.";
    case Result::OutOfRange:
        return "A value is out of range.";
    case Result::NotShown:
        return "The entry can no longer be shown.";
    case Result::TooManyColumns:
        return "No more columns can be added.";
    case Result::OutsideFilter:
        return "The entry lies outside the current search.";
    case Result::TooLong:
        return "The text is too long.";
    case Result::Overflow:
        return "The total is too large.";
    case Result::UnsupportedPrinter:
        return "This printer cannot be used.";
    case Result::LoginRefused:
        return "The login was refused.";
    case Result::NoDatabaseRights:
        return "The user has no rights to the database.";
    case Result::Busy:
        return "The database is busy. Please try again in a moment.";
    case Result::Reserved:
        return "Another user's activity is preventing you from performing this action.  Please try again later.";
    case Result::WrongPassword:
        return "The password is not correct.";
    case Result::PasswordNeeded:
        return "A manager of a shared database must have a password.";
    case Result::TableFull:
        return "Maximum number of entries reached.";
    case Result::NameExists:
        return "That name is already in use.";
    }
    // Reached only by a number that has no enumerator, such as 5 cast to Result. The function
    // calls itself just once, because Failed has a case above; without that case the call would
    // never end.
    return DescribeResult(Result::Failed);
}
