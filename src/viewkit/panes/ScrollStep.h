// The steps by which keys and scroll bars move a pane.
#pragma once

#include <optional>

enum class ScrollStep { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

/// The step that a QAbstractSlider::SliderAction asks for; nothing for a move of the thumb.
std::optional<ScrollStep> ScrollStepOf(int action);

/// How many lines the step moves; up is negative. Top and Bottom move by `all`, and the caller stops at the end.
int ScrollDistance(ScrollStep step, int page, int all);
