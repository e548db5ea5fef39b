// Texts that several of the program's commands show.
#pragma once

namespace text {
inline constexpr char CloseViewsFirst[] = "Please close all views before proceeding with operation.";
inline constexpr char NetworkDatabaseRequired[] = "Network database required.";
inline constexpr char MembershipRequired[] = "Database membership required.";
} // namespace text
