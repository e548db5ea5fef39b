// Builds the bytes of a file of the older products, for the seeds of their readers.
#pragma once

#include "support/ByteLayout.h"

struct OldBytes : ByteLayout<OldBytes> {
    using ByteLayout::ByteLayout;
};
