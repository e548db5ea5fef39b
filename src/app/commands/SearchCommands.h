// The Search menu, which edits the criteria of the active view.
#pragma once

void BindSearchCommands();

/// Enables and checks the items for the active view and its search.
void UpdateSearchCommandStates();
