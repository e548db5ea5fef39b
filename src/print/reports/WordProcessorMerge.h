// The merge of addresses into a document of a word processor: the merge files, the merged document, and the program.
#pragma once

#include "os/Result.h"
#include "print/ReportParams.h"

#include <span>

class QWidget;

struct BuiltInWordProcessor {
    const char* name;
    const char* path;
    const char* macro;
    /// A file of this name tells which program the desktop opens such documents with.
    const char* testFile;
};

std::span<const BuiltInWordProcessor> BuiltInWordProcessors();
/// The merge into a letter that this program does itself, then the built-in word processors.
QStringList OfferedWordProcessors();
/// The merge of this program, opened with the desktop's program for OpenDocument text.
WordProcessorChoice DefaultWordProcessor();

/// The saved choice when its name is the saved one; else the built-in one of that name, or the name alone.
WordProcessorChoice WordProcessorNamed(const QString& name);

/// Where the merge files are written: a directory that only the user can read.
QString MergeDirectory();
QString MergeDataFile();
QString MergeCommandFile();
/// The letter that the merge fills in, a flat OpenDocument text. A plain one is made when it is missing.
QString MergeTemplateFile();
/// The merged document, one letter to an address.
QString MergedDocumentFile();

/// A field's display name without its "Work - " or "Home - " and without anything but letters and digits.
QString CleanFieldName(const QString& name);

/// The macro option, with its "p" after the switch replaced by the program's directory.
QString ExpandMacro(const QString& macro, const QString& programPath);

/// The program and its arguments that open `document`: the path, the options split at blanks, the macro, and the
/// document. Without a path, nothing: then the desktop opens the document.
QStringList WordProcessorCommand(const WordProcessorChoice& processor, const QString& document);

/// Writes the data file and, through the merge driver, the command file and the merged document; then opens the
/// word processor. Result::Cancelled when the user stopped it; other failures are reported here.
Result RunWordProcessorMerge(const ReportParams& params, QWidget* parent);

/// Fills the template's fields with each address in turn. Fields are written as «FieldName» in the template.
/// One address: the names of the merge fields with their values.
using MergeRecord = std::vector<std::pair<QString, QString>>;
QString MergeIntoTemplate(const QString& flatDocument, const std::vector<MergeRecord>& records);
/// The records as a merge driver gets them: the field names from the command file, the values from the data file
/// that it names.
Fallible<std::vector<MergeRecord>> ReadMergeFiles(const QString& commandFile);
