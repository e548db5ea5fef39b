// The messages between the users of a shared database: one of three folders, the latest first.
#pragma once

#include "viewkit/OXListView.h"

namespace help {
inline constexpr HelpContext Messages{624};
} // namespace help

class OXEMailView final : public OXListView {
public:
    OXEMailView();

protected:
    void ActivateView(bool activated) override;
};
