#include "comm/telephone/CallerLookup.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/record/EntrySummary.h"
#include "ui/KVPreferences.h"

#include <QListWidget>

namespace {

/// A longer text is a number, never an internal extension.
constexpr int MaxExtensionLength = 6;
/// The digits of one line within an exchange.
constexpr int LineDigits = 4;

using Accepts = std::function<bool(const QString& keyText)>;

/// The index keeps each phone of an address under its digits, or its extension, in order; what begins with the
/// prefix is one run of it.
std::vector<CallerMatch> Walk(OXDatabase& database, CollectorKind kind, const QString& prefix, const Accepts& accepts)
{
    std::vector<CallerMatch> callers;
    KVViewQuery query(database);
    OXEntryCollector collector(kind, query);
    const auto held = collector.Open();
    for (auto key = collector.SeekKey(OXKey::BeforeText(prefix)); key && key->text.startsWith(prefix);
         key = collector.NextEntry(*key)) {
        OXEntry entry(database);
        if (!accepts(key->text) || entry.ReadById(key->id) != Result::Ok)
            continue;
        const AddressFields& address = entry.Record().address;
        const qsizetype slot = key->number;
        if (slot < 0 || slot >= std::ssize(address.phones))
            continue;
        callers.push_back({.entry = key->id,
                           .number = address.phones[slot].GetPart(PhonePart::Complete),
                           .summary = FormatAddressSummary(address)});
    }
    return callers;
}

} // namespace

std::vector<CallerMatch> FindCallersByNumber(OXDatabase& database, const QString& number)
{
    KVPhoneField field;
    field.SetNumber(number, Preferences().GetLocalAreaCode());
    const QString digits = field.IndexDigits();
    if (!digits.isEmpty()) {
        auto callers = Walk(database, CollectorKind::AddressesByPhone, digits,
                            [&digits](const QString& text) { return text == digits; });
        if (!callers.empty())
            return callers;
    }
    if (field.countryCode != 0 && digits.size() > LineDigits) {
        auto callers = Walk(database, CollectorKind::AddressesByPhone, digits.chopped(LineDigits),
                            [&digits](const QString& text) { return text.size() == digits.size(); });
        if (!callers.empty())
            return callers;
    }
    const QString extension = number.trimmed().toCaseFolded();
    if (extension.isEmpty() || extension.size() > MaxExtensionLength)
        return {};
    auto callers = Walk(database, CollectorKind::AddressesByExtension, extension,
                        [&extension](const QString& text) { return text == extension; });
    if (!callers.empty())
        return callers;
    return Walk(database, CollectorKind::AddressesByExtension, extension, [](const QString&) { return true; });
}

int FillCallerList(QListWidget& list, const std::vector<CallerMatch>& callers, bool closingItem)
{
    list.clear();
    for (const CallerMatch& caller : callers) {
        auto* item = new QListWidgetItem(caller.number + '\t' + caller.summary, &list);
        item->setData(Qt::UserRole, caller.entry);
    }
    if (closingItem) {
        auto* item =
            new QListWidgetItem(callers.empty() ? "Caller is not yet in the database." : "None of the above.", &list);
        item->setData(Qt::UserRole, NoEntry);
    }
    return static_cast<int>(callers.size());
}
