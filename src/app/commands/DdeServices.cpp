/*
 * Starts the session bus servers, keeps those that could register, and makes the telephone program
 * available while this object lives.
 */
#include "app/commands/DdeServices.h"

namespace {

/// Null when the server could not take its name.
template <typename Server>
std::unique_ptr<Server> Started(std::unique_ptr<Server> server)
{
    return server->Register() ? std::move(server) : nullptr;
}

} // namespace

DdeServices::DdeServices()
    : m_faxServer(Started(std::make_unique<OXWinFaxDdeServer>()))
    , m_privateServer(Started(std::make_unique<OXPrivateDdeServer>()))
    , m_phoneServer(Started(std::make_unique<OXPCPhoneDdeServer>()))
{
    PhoneProgram::Install(&m_phoneProgram);
}

DdeServices::~DdeServices()
{
    // The pointer is withdrawn before m_phoneProgram is destroyed, so nobody can fetch a dangling
    // one.
    PhoneProgram::Install(nullptr);
}

void DdeServices::Poll()
{
    if (m_phoneServer)
        m_phoneServer->ProcessCommands();
}
