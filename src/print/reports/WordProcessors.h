// The word processors that a merge of addresses can hand its letter to, and how one is started.
#pragma once

#include "print/ReportParams.h"

/// The merge into a letter that this program does itself, then the built-in word processors.
QStringList OfferedWordProcessors();
/// The merge of this program, opened with the desktop's program for OpenDocument text.
WordProcessorChoice DefaultWordProcessor();

/// The saved choice when its name is the saved one; else the built-in one of that name, or the name alone.
WordProcessorChoice WordProcessorNamed(const QString& name);

/// The macro option, with its "p" after the switch replaced by the program's directory.
QString ExpandMacro(const QString& macro, const QString& programPath);

/// The program and its arguments that open `document`: the path, the options split at blanks, the macro, and the
/// document. Without a path, nothing: then the desktop opens the document.
QStringList WordProcessorCommand(const WordProcessorChoice& processor, const QString& document);

/// Opens the document in the word processor, or with the desktop's program when it has no path; says so when neither
/// starts.
void LaunchExternalMailMerge(const WordProcessorChoice& processor, const QString& document);
