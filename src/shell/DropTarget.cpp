#include "shell/DropTarget.h"

#include "shell/Permissions.h"

#include <QApplication>
#include <QWidget>

namespace {

bool MayBeDragged(const ShownEntry& entry)
{
    const bool followUp = entry.type == EntryType::Address || entry.type == EntryType::Note;
    return !(followUp && entry.generatedOccurrence);
}

} // namespace

DropTarget* FindDropTarget(const EntryDrag& drag)
{
    // A user who may not change the database drops nothing, not even on a button that only reads the entry.
    if (!MayBeDragged(drag.entry) || !MayChangeEntries())
        return nullptr;
    for (QWidget* widget = QApplication::widgetAt(drag.screenPoint); widget; widget = widget->parentWidget()) {
        if (auto* target = dynamic_cast<DropTarget*>(widget))
            return target;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}
