// The context menu of the selected entries.
#pragma once

#include "shell/Command.h"

class OXDatabase;
class QMenu;
class QWidget;

/// Offers what suits the selection, the user and the view's mode.
QMenu* CreateEntryMenu(const OXDatabase& database, Command viewMode, QWidget* parent);
