// The address book and the phone book.
#pragma once

#include "print/reports/OXReport.h"
#include "report/books/BookPages.h"

struct EntryRecord;

class OXKVAddressReport : public OXReport {
public:
    OXKVAddressReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback);

private:
    Result FormatItems() override;

    /// What both books say: the letter, the name and the phone numbers. Its only line is the other of the two names.
    BookEntry FormatNames(const AddressFields& address) const;
    BookEntry FormatPhoneEntry(const AddressFields& address) const;
    BookEntry FormatAddressEntry(const EntryRecord& record) const;
    QStringList PostalLines(const AddressFields& address) const;
};
