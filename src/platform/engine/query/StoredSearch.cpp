/*
 * Writes a search into the current settings section and reads it back. A criterion that is not set
 * leaves no key, and reading takes a missing key as not set, so WriteSearch has to empty the
 * section before it writes. The key tables serve both directions, which keeps the names used for
 * writing and reading the same. Assignees and categories pass through StoredName, which builds the
 * text that is written and later compared with the items of the tables at hand.
 */
#include "engine/query/StoredSearch.h"

#include "engine/settings/OXInitFile.h"
#include "engine/whocat/KVWhoCatMgr.h"

namespace {

// These names and those in the tables below are the stored format: after renaming one, searches
// stored earlier lose that value.
constexpr char WordsKey[] = "Words";
constexpr char WholeWordsKey[] = "WholeWords";
constexpr char LowPriorityKey[] = "PriorityFrom";
constexpr char HighPriorityKey[] = "PriorityTo";
constexpr char FollowUpKey[] = "FollowUp";
constexpr char WithoutFollowUpKey[] = "WithoutFollowUp";
constexpr char OperatorSuffix[] = "Operator";

// The name serves twice: as the key of the list of names and, with the suffix, as the key of the
// operator, as in AssigneesOperator.
struct MemberKey {
    const char* name;
    WhoCatFamily family;
    std::optional<MemberCriterion> SearchCriteria::*criterion;
};

constexpr MemberKey MemberKeys[] = {
    {"Assignees", WhoCatFamily::Assignees, &SearchCriteria::assignees},
    {"Categories", WhoCatFamily::Categories, &SearchCriteria::categories},
};

constexpr std::pair<const char*, ChoiceMask SearchCriteria::*> MaskKeys[] = {
    {"EntryTypes", &SearchCriteria::entryTypes},
    {"CallStatuses", &SearchCriteria::callStatuses},
    {"ExpenseTypes", &SearchCriteria::expenseTypes},
};

constexpr std::pair<const char*, QString CustomSearch::*> TextKeys[] = {
    {"LastName", &CustomSearch::lastName},
    {"FirstName", &CustomSearch::firstName},
    {"Initial", &CustomSearch::initial},
    {"Salutation", &CustomSearch::salutation},
    {"JobTitle", &CustomSearch::jobTitle},
    {"Company", &CustomSearch::company},
    {"Email", &CustomSearch::email},
    {"Nickname", &CustomSearch::nickname},
    {"AddressLine", &CustomSearch::addressLine},
    {"City", &CustomSearch::city},
    {"State", &CustomSearch::state},
    {"ZipFrom", &CustomSearch::zipFrom},
    {"ZipTo", &CustomSearch::zipTo},
    {"Country", &CustomSearch::country},
    {"Phone", &CustomSearch::phone},
    {"Extension", &CustomSearch::extension},
    {"Note", &CustomSearch::note},
};

/// Calls visit(key, text) for every text of a custom search.
template <typename Search, typename Visitor>
void ForEachText(Search& search, Visitor visit)
{
    // Search is deduced as const when writing and as mutable when reading, so that one loop hands
    // out texts to store or texts to fill.
    for (const auto& [key, member] : TextKeys)
        visit(key, search.*member);
    // Keys count from 1, so customFields[0] is stored as CustomField1.
    for (int index = 0; index < CustomSearch::CustomFieldCount; ++index)
        visit(QString("CustomField%1").arg(index + 1), search.customFields[index]);
}

void WriteCustomSearch(OXInitFile& settings, const CustomSearch& search)
{
    ForEachText(search, [&](const QString& key, const QString& text) {
        // An empty text needs no key, since the reader turns a missing key into an empty text.
        if (!text.isEmpty())
            settings.WriteString(key, text);
    });
    if (search.followUp.HasDate())
        settings.WriteLong(FollowUpKey, search.followUp.Raw());
    if (search.withoutFollowUp)
        settings.WriteBool(WithoutFollowUpKey, true);
}

CustomSearch ReadCustomSearch(const OXInitFile& settings)
{
    CustomSearch search;
    ForEachText(search, [&](const QString& key, QString& text) { text = settings.ReadString(key).value_or(""); });
    // A missing key gives 0. The date is taken over when it is valid; otherwise the search keeps
    // its default.
    const auto followUp = PackedDateTime::FromRaw(settings.ReadLong(FollowUpKey).value_or(0));
    if (followUp.IsValid())
        search.followUp = followUp;
    search.withoutFollowUp = settings.ReadBool(WithoutFollowUpKey).value_or(false);
    return search;
}

// The number of the part goes before the name, so that items of different parts with the same name
// stay apart: part 1 named Ann becomes 1:Ann. Renumbering the parts would break the match with
// stored names.
QString StoredName(const KVWhoCatMgr& tables, const OXWhoCatItem& item)
{
    return QString::number(static_cast<int>(item.kind.part)) + ':' + tables.GetName(item);
}

void WriteMembers(OXInitFile& settings, const MemberKey& key, const MemberCriterion& criterion,
                  const KVWhoCatMgr& tables)
{
    QStringList names;
    for (const OXWhoCatItem& item : tables.ItemsOf(key.family, criterion.selected))
        names << StoredName(tables, item);
    settings.WriteList(key.name, names);
    // The operator is written even when no names are, because its presence tells ReadMembers that
    // the criterion was set.
    settings.WriteShort(QString(key.name) + OperatorSuffix, static_cast<int>(criterion.match));
}

std::optional<MemberCriterion> ReadMembers(const OXInitFile& settings, const MemberKey& key, const KVWhoCatMgr& tables)
{
    // A missing operator becomes -1 and so means no criterion. The range check has to precede the
    // cast to the enumeration, whose values run from 0 to 2.
    const int match = settings.ReadShort(QString(key.name) + OperatorSuffix).value_or(-1);
    if (match < 0 || match > static_cast<int>(BooleanOperator::Not))
        return std::nullopt;

    const QStringList names = settings.ReadList(key.name);
    MemberCriterion criterion{.match = static_cast<BooleanOperator>(match)};
    // The loop runs over the items in use, not over the stored names. A name without an item thus
    // drops out by itself, and an item is found whatever slot it has now. Case does not matter.
    for (const OXWhoCatItem& item : tables.ItemsOf(key.family, tables.InUse(key.family))) {
        if (names.contains(StoredName(tables, item), Qt::CaseInsensitive))
            criterion.selected |= item.AsSet();
    }
    // Names were stored but none was found: the criterion is dropped rather than applied with an
    // empty selection. One stored without names comes back as it was, empty but set.
    if (criterion.selected.IsEmpty() && !names.isEmpty())
        return std::nullopt;
    return criterion;
}

} // namespace

void WriteSearch(OXInitFile& settings, const SearchCriteria& criteria, const KVWhoCatMgr& tables)
{
    // Without this, a key of the previous search would survive wherever the new one writes
    // nothing.
    for (const QString& key : settings.KeyNames())
        settings.DeleteKey(key);

    if (criteria.words.IsSet()) {
        settings.WriteString(WordsKey, criteria.words.Text());
        settings.WriteBool(WholeWordsKey, criteria.words.WholeWords());
    }
    // Both limits are written together, and the reader ignores one without the other.
    if (criteria.priority) {
        settings.WriteShort(LowPriorityKey, criteria.priority->low);
        settings.WriteShort(HighPriorityKey, criteria.priority->high);
    }
    for (const MemberKey& key : MemberKeys) {
        // This comes before the test, so that the old names also go when the new search lacks the
        // criterion.
        settings.DeleteSubsection(key.name);
        if (const auto& criterion = criteria.*key.criterion)
            WriteMembers(settings, key, *criterion, tables);
    }
    for (const auto& [key, member] : MaskKeys) {
        // A mask with all choices is no filter and gets no key. One that lacks just choice 0 is
        // stored as 65534.
        if (!(criteria.*member).IsAll())
            settings.WriteLong(key, (criteria.*member).Raw());
    }
    WriteCustomSearch(settings, criteria.custom);
}

SearchCriteria ReadSearch(const OXInitFile& settings, const KVWhoCatMgr& tables)
{
    SearchCriteria criteria;
    const QString words = settings.ReadString(WordsKey).value_or("");
    // The result is dropped on purpose: whatever SetText answers, the other criteria are still
    // read.
    static_cast<void>(criteria.words.SetText(words, settings.ReadBool(WholeWordsKey).value_or(false)));

    const std::optional<int> low = settings.ReadShort(LowPriorityKey);
    const std::optional<int> high = settings.ReadShort(HighPriorityKey);
    if (low && high)
        criteria.priority = {*low, *high};

    for (const MemberKey& key : MemberKeys)
        criteria.*key.criterion = ReadMembers(settings, key, tables);
    for (const auto& [key, member] : MaskKeys) {
        if (const std::optional<qint64> raw = settings.ReadLong(key))
            criteria.*member = ChoiceMask::FromRaw(static_cast<int>(*raw));
    }
    criteria.custom = ReadCustomSearch(settings);
    return criteria;
}
