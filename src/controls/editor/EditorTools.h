// The note editor's commands that reach outside the text: the clipboard, the calendar, the telephone, mail and the web.
#pragma once

#include "os/PackedDateTime.h"

class EditorDocument;
class QWidget;

bool ClipboardHasText();
void CopyToClipboard(const EditorDocument& document);
void PasteFromClipboard(EditorDocument& document);

void InsertDateText(EditorDocument& document, PackedDateTime date);
void InsertTimeText(EditorDocument& document);

/// These offer the first line of the selection, if there is one.
void DialSelection(const EditorDocument& document, QWidget* parent);
void BrowseSelection(const EditorDocument& document);
void MailSelection(const EditorDocument& document);
