// Shows the error manager's messages as boxes, and sounds the bell.
#pragma once

class QWidget;

void InstallMessageBoxes();

/// The window that a box or dialog without an owner of its own should stand over. May be null.
QWidget* GetDefaultParentWindow();

/// Sounds the bell for a refused key or value, unless the user has turned the error bell off.
void ErrorBeep();
