// The title, icon and help topic of the entry dialog.
#pragma once

#include "ui/Help.h"

#include <QString>

class EntryDraft;

QString EntryDialogTitle(const EntryDraft& draft);
QString EntryDialogIcon(const EntryDraft& draft);
HelpContext EntryDialogHelp(const EntryDraft& draft);
