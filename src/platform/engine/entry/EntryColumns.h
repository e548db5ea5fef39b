// The names under which the members of an EntryHeader are stored, in the database and in export files.
#pragma once

/// Calls visit(column, member) for every stored member but the id.
template <typename Header, typename Visitor>
void ForEachColumn(Header& header, Visitor visit)
{
    // The order of these calls is the order of the columns in SELECT lists, of the bound
    // parameters and of reading a row, which all count positions by this one function.
    // HeaderColumnSubset gives each call one bit of a 64-bit mask, so there must never be more
    // than 64 of them.
    visit("type", header.type);
    visit("entry_date", header.entryDate);
    visit("duration_word", header.duration);
    visit("alarm_minute", header.alarmMinute);
    visit("advance_notice", header.advanceNotice);
    // The row code packs the two 16-bit words into one integer, word0 in the upper half: words 1
    // and 2 are stored as 65538.
    visit("recurrence", header.recurrence);
    visit("range_begin", header.rangeBegin);
    visit("range_end", header.rangeEnd);
    visit("series_number", header.seriesNumber);
    visit("created", header.created);
    visit("modified", header.modified);
    visit("modified_ms", header.modifiedMs);
    visit("keep", header.keep);
    visit("urgent", header.urgent);
    visit("finished", header.finished);
    visit("finished_on", header.finishedOn);
    visit("priority", header.priority);
    visit("call_minutes", header.callMinutes);
    visit("call_status", header.callStatus);
    visit("incoming", header.incoming);
    visit("expense_type", header.expenseType);
    visit("submitted", header.submitted);
    visit("amount", header.amount);
    visit("note_position", header.notePosition);
    visit("owner", header.rights.owner);
    visit("view_sharing", header.rights.view);
    visit("modify_sharing", header.rights.modify);
    visit("modifiers_may_delete", header.rights.modifiersMayDelete);
    visit("view_users", header.rights.viewUsers);
    visit("modify_users", header.rights.modifyUsers);
    visit("assignees", header.assignees);
    visit("categories", header.categories);
    visit("recipients", header.recipients);
    // The user sets, here and above, are stored as bytes, one column for each state.
    visit("in_basket", header.delivery.inBasket);
    visit("in_history", header.delivery.inHistory);
    visit("answered", header.delivery.answered);
    visit("declined", header.delivery.declined);
}
