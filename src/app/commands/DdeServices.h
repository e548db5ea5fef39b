// The services that other programs reach on the session bus, and the telephone program that the organizer sends
// commands to, for as long as the program runs.
#pragma once

#include "app/commands/Feature.h"
#include "comm/dde/OXPCPhoneDdeServer.h"
#include "comm/dde/OXPrivateDdeServer.h"
#include "comm/dde/OXWinFaxDdeServer.h"
#include "comm/telephone/PhoneProgram.h"

#include <memory>

class DdeServices : public Feature {
public:
    /// A service whose name another program holds, or a session without a bus, is left out; the program runs on.
    DdeServices();
    ~DdeServices() override;

    /// The telephone program's events wait for the main timer.
    void Poll() override;

private:
    PhoneProgram m_phoneProgram;
    std::unique_ptr<OXWinFaxDdeServer> m_faxServer;
    std::unique_ptr<OXPrivateDdeServer> m_privateServer;
    std::unique_ptr<OXPCPhoneDdeServer> m_phoneServer;
};
