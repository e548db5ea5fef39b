// The global list: entries of every type, the most recently changed first.
#pragma once

#include "viewkit/OXListView.h"

namespace help {
inline constexpr HelpContext GlobalList{625};
} // namespace help

class OXGlobalView final : public OXListView {
public:
    OXGlobalView();
};
