// The merge of addresses into a letter: the merge files that a word processor's driver reads, and the merged document.
// WordProcessors.h has the programs that open it.
#pragma once

#include "os/Result.h"
#include "print/ReportParams.h"

class QWidget;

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
