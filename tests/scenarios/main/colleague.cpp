// Another user's program on a shared database: colleague PATH NAME grant|revoke|reserve.
// It lets the supervisor be its proxy or stops that, or holds the assignee tables until its input ends.
#include "support/TestUsers.h"

#include <iostream>

namespace {

Result Run(const QString& path, const QString& name, const QString& action)
{
    TestDatabase database(path, name);
    if (action == "reserve") {
        const Fallible<HeldLock> reservation = database.WhoCat().LockWhoCatTables(WhoCatFamily::Assignees);
        KV_TRY(reservation.Status());
        std::cout << "reserved" << std::endl;
        std::cin.get();
        return Result::Ok;
    }
    UserRecord user(database);
    KV_TRY(user.Lock());
    KV_TRY(user.SetProxyGrants(action == "grant" ? WhoCatBitSet::OfUser(SupervisorUser) : WhoCatBitSet()));
    return user.WriteChanges();
}

} // namespace

int main(int argc, char** argv)
{
    return argc == 4 && Run(argv[1], argv[2], argv[3]) == Result::Ok ? 0 : 1;
}
