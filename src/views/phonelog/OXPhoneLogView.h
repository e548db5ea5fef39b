// The phone log: incoming calls, outgoing calls or both, the latest first.
#pragma once

#include "viewkit/OXListView.h"

namespace help {
inline constexpr HelpContext PhoneLog{626};
} // namespace help

class OXPhoneLogView final : public OXListView {
public:
    OXPhoneLogView();
};
