// Where every request to dial ends: the user's dial method decides how.
#pragma once

#include "comm/telephone/components/DialRequest.h"

class QWidget;

/// Dials by the user's dial method, and returns whether the number was dialled or the call logged.
bool DialNumber(const DialRequest& request, QWidget* parent);
