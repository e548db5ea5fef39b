// Another user's program on a database: colleague PATH NAME grant|revoke|reserve|hold-ID.
// It lets the supervisor be its proxy or stops that, or holds the assignee tables or one entry until its input ends.
#include "support/TestUsers.h"

#include <iostream>

namespace {

const QString HoldAction = "hold-";

Result Run(const QString& path, const QString& name, const QString& action)
{
    TestDatabase database(path, name);
    if (action.startsWith(HoldAction)) {
        OXEntry entry(database);
        KV_TRY(entry.ReadById(action.mid(HoldAction.size()).toInt(), ReadMode::ForChange));
        std::cout << "holding" << std::endl;
        std::cin.get();
        return Result::Ok;
    }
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
