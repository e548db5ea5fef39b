// The commands that open views, and those that are handed to the active view.
#pragma once

class ViewHost;

void BindViewCommands(ViewHost& host);
