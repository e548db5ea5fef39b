#include "shell/DropTarget.h"

#include <QApplication>
#include <QWidget>

namespace {

bool MayBeDragged(const ShownEntry& entry)
{
    const bool followUp = entry.type == EntryType::Address || entry.type == EntryType::Note;
    return !entry.multiDay && !(followUp && entry.generatedOccurrence);
}

} // namespace

DropTarget* FindDropTarget(const EntryDrag& drag)
{
    if (!MayBeDragged(drag.entry))
        return nullptr;
    for (QWidget* widget = QApplication::widgetAt(drag.screenPoint); widget; widget = widget->parentWidget()) {
        if (auto* target = dynamic_cast<DropTarget*>(widget))
            return target;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}
