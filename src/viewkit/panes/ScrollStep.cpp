/*
 * Translates Qt's slider actions into scroll steps, and steps into signed distances, negative
 * towards the top.
 */
#include "viewkit/panes/ScrollStep.h"

#include <QAbstractSlider>

std::optional<ScrollStep> ScrollStepOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollStep::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollStep::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollStep::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollStep::PageDown;
    case QAbstractSlider::SliderToMinimum:
        return ScrollStep::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollStep::Bottom;
    // No action and dragging the slider end here, as neither is a step.
    default:
        return std::nullopt;
    }
}

// With a page of 20 and 500 in all, PageUp gives -20 and Bottom 500. The current position is not
// known here, so the result may reach past either end.
int ScrollDistance(ScrollStep step, int page, int all)
{
    switch (step) {
    case ScrollStep::LineUp:
        return -1;
    case ScrollStep::LineDown:
        return 1;
    case ScrollStep::PageUp:
        return -page;
    case ScrollStep::PageDown:
        return page;
    case ScrollStep::Top:
        return -all;
    case ScrollStep::Bottom:
        break;
    }
    return all;
}
