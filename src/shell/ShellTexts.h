// Texts that several of the program's commands show.
#pragma once

namespace text {
// Holds message texts as inline constants, so that all source files that include them share one
// copy of each.
inline constexpr char CloseViewsFirst[] = "Please close all views before proceeding with operation.";
inline constexpr char NetworkDatabaseRequired[] = "Network database required.";
inline constexpr char MembershipRequired[] = "Database membership required.";
inline constexpr char SendEmailCaption[] = "Send Email";
// The adjacent literals form one string, in which the \n starts the second sentence on its own
// line.
inline constexpr char NoMailProgram[] =
    "Send EMail to other EMail applications when used in conjunction with VIM/MAPI enabled Email Applications.\n"
    "Use Kelvane Organizer's Messages to send mail to Kelvane Organizer Users.";
inline constexpr char EntryInUseReadOnly[] = "Entry in use or being indexed. Press Enter to view in Read-Only mode.";
} // namespace text
