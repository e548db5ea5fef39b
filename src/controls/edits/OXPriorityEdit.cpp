/*
 * Offers the priorities as a list of names and converts between number and text. PriorityName has
 * to spell a priority as the list does, because SetText looks for an item with the same text.
 */
#include "controls/edits/OXPriorityEdit.h"

#include "engine/format/Formatting.h"
#include "engine/record/EntryHeader.h"

namespace {

// Room for the longest names, "High" and "None".
constexpr int PriorityTextLimit = 4;
constexpr const char* PriorityNames[] = {"High", "1",  "2",  "3", "A",  "A1", "A2", "A3",  "B",
                                         "B1",   "B2", "B3", "C", "C1", "C2", "C3", "Low", "None"};

QString PriorityName(int priority)
{
    // The empty text is what clears the field for a number outside the priorities.
    if (priority < EntryHeader::HighPriority || priority > EntryHeader::NoPriority)
        return {};
    // The list offers "None" for every number beyond the lowest priority, where the engine writes "No".
    return priority > EntryHeader::LowPriority ? "None" : FormatEntryField(priority);
}

} // namespace

OXPriorityEdit::OXPriorityEdit(QWidget* parent)
    : KVComboBox(PriorityTextLimit, OXEditCaps::None, parent)
{
    for (const char* name : PriorityNames)
        addItem(name);
    // The whole list drops down without a scroll bar.
    setMaxVisibleItems(count());
    SetPriority(EntryHeader::NoPriority);
}

void OXPriorityEdit::SetPriority(int priority)
{
    SetText(PriorityName(priority));
}

std::optional<int> OXPriorityEdit::GetPriority(ZeroAfterLetter zero) const
{
    return ParsePriorityText(currentText(), zero);
}
