// Lets a caller outside the engine store several changes whole or not at all.
#pragma once

#include "os/Result.h"

#include <functional>

class OXDatabase;

/// Keeps what `work` writes only if it succeeds. Other users wait meanwhile, so it must not open a dialog.
Result StoreTogether(OXDatabase& database, const std::function<Result()>& work);
