// The services that other programs reach on the session bus, for as long as the program runs.
#pragma once

#include "app/Feature.h"
#include "comm/dde/OXPrivateDdeServer.h"

#include <memory>

class DdeServices : public Feature {
public:
    /// A service whose name another program holds, or a session without a bus, is left out; the program runs on.
    DdeServices();

private:
    std::unique_ptr<OXPrivateDdeServer> m_privateServer;
};
