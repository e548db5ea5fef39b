// OXDatabase's operations on its users and stored tables.
#include "engine/OXDatabase.h"

#include "engine/KVDBListener.h"
#include "engine/WhoCatDeletion.h"
#include "engine/record/UserAccess.h"
#include "engine/tables/StoredTables.h"
#include "engine/whocat/OXUsers.h"

// Answers questions about the database by passing them on to two members: m_users for the current
// user and that user's rights, m_tables for the settings and the other stored tables. IsNetwork
// and Calendar build on Settings(). The one change made from here is a deletion, which DeleteUser
// and DeleteWhoCatItem both hand to WhoCatDeletion.
bool OXDatabase::IsNetwork() const
{
    return Settings().IsNetwork();
}

int OXDatabase::CurrentUser() const
{
    return m_users->CurrentUser();
}

bool OXDatabase::IsSupervisor() const
{
    return m_users->IsSupervisor();
}

UserAccess OXDatabase::Access() const
{
    return m_users->Access();
}

CalendarRules OXDatabase::Calendar() const
{
    // The quarter's month and day come from the stored settings, but the first day of the week
    // comes from the listener.
    const QuarterStart quarter = Settings().GetQuarterStart();
    return {m_listener.GetFirstDayOfWeek(), quarter.month, quarter.day};
}

Result OXDatabase::DeleteUser(int user, std::optional<int> heir)
{
    // A missing heir stays missing here, so it is never turned into an item for some default user.
    return DeleteWhoCatItem(OXWhoCatItem::OfUser(user),
                            heir ? std::optional(OXWhoCatItem::OfUser(*heir)) : std::nullopt);
}

Result OXDatabase::DeleteWhoCatItem(const OXWhoCatItem& item, const std::optional<OXWhoCatItem>& heir)
{
    return WhoCatDeletion(*this, item).DeleteWithTransfer(heir);
}

const DatabaseSettings& OXDatabase::Settings() const
{
    return m_tables->Settings();
}

const OXHolidayList& OXDatabase::Holidays() const
{
    return m_tables->Holidays();
}

const KVCustomLabels& OXDatabase::CustomLabels() const
{
    return m_tables->CustomLabels();
}

const OXCallStatus& OXDatabase::CallStatuses() const
{
    return m_tables->CallStatuses();
}

const OXExpenseType& OXDatabase::ExpenseTypes() const
{
    return m_tables->ExpenseTypes();
}

const KVAddressCustomization& OXDatabase::AddressFormats() const
{
    return m_tables->AddressFormats();
}
