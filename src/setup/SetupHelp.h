// The help contexts of the setup dialogs.
#pragma once

#include "ui/Help.h"

namespace help {
// Being inline, these constants can be defined in a header that many source files include without
// clashing at link time.
inline constexpr HelpContext StartupScreen{551};
inline constexpr HelpContext SaveSettings{553};
inline constexpr HelpContext DatePreferences{577};
inline constexpr HelpContext AlarmSettings{578};
inline constexpr HelpContext BusinessHours{579};
inline constexpr HelpContext MessagePreferences{580};
inline constexpr HelpContext MiscellaneousPreferences{581};
inline constexpr HelpContext UserSecurity{582};
inline constexpr HelpContext ScreenFonts{583};
/// The button bar and the local area code share one topic.
inline constexpr HelpContext ButtonBar{584};
// Equal in value to ButtonBar, so code that receives the number cannot tell the two apart. To keep
// the topic shared, change both together.
inline constexpr HelpContext LocalAreaCode{584};
inline constexpr HelpContext ModemSetup{585};
inline constexpr HelpContext DialCodeSetup{586};
inline constexpr HelpContext DatabaseSecurity{587};
inline constexpr HelpContext QuarterStartSetup{588};
inline constexpr HelpContext SetupHolidays{643};
inline constexpr HelpContext AddHolidayDate{644};
inline constexpr HelpContext AddCountry{645};
inline constexpr HelpContext ModifyCountry{646};
inline constexpr HelpContext AddHoliday{647};
inline constexpr HelpContext ModifyHoliday{648};
// A dialog hands its context to the constructor of its base class, as OXExpenseTypesSetup does
// with this one.
inline constexpr HelpContext ExpenseTypeSetup{656};
inline constexpr HelpContext DdeDialing{657};
inline constexpr HelpContext CustomFieldSetup{658};
} // namespace help
