// The lines by which the Reconcile dialog describes two versions of an entry.
#pragma once

#include <QStringList>

class OXEntry;

/// As many of the names as fit on the line.
QString DifferencesLine(const QStringList& names);

/// Type, date, priority or times, and people: "Task: 3/11/2026 - Priority A (Ann)".
QString ReconcileSummary(const OXEntry& entry);
