// Which entries a list report takes, and in what order.
#pragma once

#include "print/reports/ReportEntries.h"

/// For every list style but the address list. Rows outside a From/To range may still be among them.
Fallible<std::vector<OXKey>> GatherListRows(const ReportParams& params, const ReportEntries& entries);
