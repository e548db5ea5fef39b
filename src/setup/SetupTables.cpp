#include "setup/SetupTables.h"

#include "engine/KVGenericRecord.h"
#include "os/Messages.h"

bool ReserveTable(KVGenericRecord& table)
{
    const Result result = table.Lock();
    if (result == Result::Reserved)
        ShowInformation(DescribeResult(result), text::ProductName);
    else
        ReportError(result);
    return result == Result::Ok;
}

bool ReserveTableIfAllowed(KVGenericRecord& table)
{
    return table.MayChange() ? ReserveTable(table) : Succeeded(table.Load());
}

Result StoreTableIfAllowed(KVGenericRecord& table)
{
    if (!table.MayChange())
        return Result::Ok;
    KV_TRY(table.WriteChanges());
    // Storing may have taken the right away, and the dialog is about to close in any case.
    static_cast<void>(table.Lock());
    return Result::Ok;
}
