// Texts that several of the assignee and category dialogs show.
#pragma once

namespace text {
inline constexpr char NoRightToModifyItem[] = "You do not have modify rights for this item";
} // namespace text
