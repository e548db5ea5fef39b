// Turns the records of a delimited text file into entries.
#pragma once

#include "database/exchange/text/DelimitedText.h"
#include "database/exchange/text/ImportMapping.h"
#include "database/exchange/text/TextFieldReader.h"
#include "engine/exchange/OXImportUIFunctor.h"
#include "os/KVTaskFeedbackProtocol.h"

class KVDBAsciiImport {
public:
    KVDBAsciiImport(OXDatabase& database, ImportMapping mapping);

    /// From the reader's place to the end. A text that is cut short gives Result::Damaged and changes nothing. After
    /// Result::Cancelled the entries imported until then stay.
    Result Import(DelimitedReader reader, KVTaskFeedbackProtocol& feedback);
    const ImportOmissions& Omissions() const { return m_omissions; }

private:
    std::optional<EntryType> TypeOf(const QStringList& record) const;
    TextFieldReader::Values MappedValues(EntryType type, const QStringList& record) const;
    Result ImportRecord(const QStringList& record);

    OXDatabase& m_database;
    ImportMapping m_mapping;
    TextFieldReader m_fields;
    ImportOmissions m_omissions;
};
