// The pages of the Database Options dialog. Each changes a working copy, which must outlive it.
#pragma once

class DatabaseSettings;
class SetupPage;
class UserRecord;

SetupPage* CreateUserSecurityPage(UserRecord& user);
SetupPage* CreateDatabaseSecurityPage(DatabaseSettings& settings);
SetupPage* CreateQuarterStartPage(DatabaseSettings& settings);

/// A proxy may not see the user's security settings, and is told so.
bool CheckNotProxy();
