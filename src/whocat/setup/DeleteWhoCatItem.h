// Deletes an assignee, a user or a category at the user's request.
#pragma once

class QWidget;
struct OXWhoCatItem;

/// Explains what stands in the way, or asks first. The open views no longer search for the item afterwards.
void DeleteWhoCatItem(QWidget* parent, const OXWhoCatItem& item);
