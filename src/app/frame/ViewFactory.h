// Makes the view of each type.
#pragma once

#include "shell/View.h"

#include <memory>

bool CanCreateView(ViewType type);

/// Null for a type that has no view. The view's window is a QMdiSubWindow without a parent.
std::unique_ptr<View> CreateView(ViewType type);
