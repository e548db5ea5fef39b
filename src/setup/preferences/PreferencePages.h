// The pages of the Preferences dialog.
#pragma once

class SetupPage;
class UserRecord;

SetupPage* CreateDatePage();
SetupPage* CreateAlarmPage();
SetupPage* CreateBusinessHoursPage();
SetupPage* CreateScreenFontsPage();

/// These two change the user's options in a working copy, which must outlive them.
SetupPage* CreateMiscellaneousPage(UserRecord& user);
SetupPage* CreateMessagesPage(UserRecord& user);
