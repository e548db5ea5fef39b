/*
 * Keeps the keys of a list in one of two vectors, narrow or with text, as m_narrow says. Texts are
 * copied into blocks that the list owns, and a stored key points into them. Nothing here sorts:
 * keys must be added in the order of CompareKeys, or the two binary searches go wrong.
 */
#include "engine/query/KeyList.h"

#include <algorithm>

void KeyList::SetNarrow(bool narrow)
{
    // Keys held in the other form would be lost from sight, so the list is emptied, even when the
    // form stays the same.
    Clear();
    m_narrow = narrow;
}

namespace {

/// Texts of a list by name or title: a block holds some thousand of them.
constexpr qsizetype BlockChars = 16 * 1024;

} // namespace

void KeyList::Clear()
{
    // Giving the memory back: a list of everything may have held a million rows.
    m_textKeys = {};
    m_narrowKeys = {};
    m_textBlocks.clear();
    m_blockSize = 0;
    m_blockFree = 0;
    m_textsKept = 0;
    m_nextLook = 0;
}

void KeyList::Empty()
{
    m_textKeys.clear();
    m_narrowKeys.clear();
    m_textBlocks.clear();
    m_blockSize = 0;
    m_blockFree = 0;
    m_textsKept = 0;
    m_nextLook = 0;
}

TextKey KeyList::Stored(const OXKey& key)
{
    return {.text = Keep(key.text),
            .number = key.number,
            .textSize = static_cast<int>(key.text.size()),
            .group = key.group,
            .date = key.date,
            .tieBreak = key.tieBreak,
            .id = key.id,
            .type = static_cast<std::uint8_t>(key.type),
            .occurrence = key.occurrence};
}

const QChar* KeyList::Keep(QStringView text)
{
    // The text comes from outside the list, so no block that DropOldTexts frees holds it.
    const qsizetype size = text.size();
    if (size == 0)
        return nullptr;
    // Dropping old texts may leave room in a new block, hence the second test.
    if (size > m_blockFree)
        DropOldTexts();
    if (size > m_blockFree) {
        // A text longer than a block gets one of its own size. Blocks do not move when
        // m_textBlocks grows, so earlier pointers stay good.
        m_blockSize = std::max(size, BlockChars);
        m_textBlocks.push_back(std::make_unique<QChar[]>(m_blockSize));
        m_blockFree = m_blockSize;
    }
    QChar* place = m_textBlocks.back().get() + (m_blockSize - m_blockFree);
    std::copy_n(text.data(), size, place);
    m_blockFree -= size;
    m_textsKept += size;
    return place;
}

void KeyList::DropOldTexts()
{
    // The first block holds nothing old.
    if (m_textsKept < std::max(m_nextLook, BlockChars))
        return;
    qsizetype live = 0;
    for (const TextKey& key : m_textKeys)
        live += key.textSize;
    // Reading a list wastes nothing, so this looks again only once the blocks have doubled.
    m_nextLook = 2 * std::max(live, BlockChars);
    // Copies only if at least half is waste: with 40000 characters kept and 15000 live it copies;
    // with 25000 live it leaves them and looks again at 50000.
    if (2 * live > m_textsKept)
        return;
    // The old blocks must live until the end, since the loop reads the texts from them. Keep may
    // call this method again meanwhile, but it returns at once, as the texts copied stay below
    // m_nextLook.
    std::vector<std::unique_ptr<QChar[]>> oldBlocks = std::move(m_textBlocks);
    m_textBlocks.clear();
    m_blockSize = 0;
    m_blockFree = 0;
    m_textsKept = 0;
    for (TextKey& key : m_textKeys)
        key.text = Keep(key.Text());
}

void KeyList::Reserve(std::size_t size)
{
    Visit([size](auto& keys) { keys.reserve(size); });
}

void KeyList::PushBack(const OXKey& key)
{
    if (m_narrow)
        m_narrowKeys.push_back(NarrowKey::Of(key));
    else
        m_textKeys.push_back(Stored(key));
}

void KeyList::Append(const std::vector<OXKey>& keys)
{
    if (!m_narrow) {
        m_textKeys.reserve(m_textKeys.size() + keys.size());
        for (const OXKey& key : keys)
            m_textKeys.push_back(Stored(key));
        return;
    }
    m_narrowKeys.reserve(m_narrowKeys.size() + keys.size());
    for (const OXKey& key : keys)
        m_narrowKeys.push_back(NarrowKey::Of(key));
}

std::size_t KeyList::LowerBound(const OXKey& key) const
{
    return Visit([&](const auto& keys) -> std::size_t {
        // The sought key is the first argument in both searches, so here a positive result means
        // that the row comes before it. In rows 10, 20, 20, 30 the lower bound of 20 is 1 and the
        // upper bound 3.
        const auto before = [](const auto& row, const OXKey& sought) { return CompareKeys(sought, row) > 0; };
        return std::lower_bound(keys.begin(), keys.end(), key, before) - keys.begin();
    });
}

std::size_t KeyList::UpperBound(const OXKey& key) const
{
    return Visit([&](const auto& keys) -> std::size_t {
        const auto after = [](const OXKey& sought, const auto& row) { return CompareKeys(sought, row) < 0; };
        return std::upper_bound(keys.begin(), keys.end(), key, after) - keys.begin();
    });
}

std::optional<OXKey> KeyList::FirstOf(EntryId id) const
{
    return Visit([id](const auto& keys) -> std::optional<OXKey> {
        // The list is ordered by key, not by id, so this may read every row. An entry with several
        // rows yields the first of them.
        const auto found = std::find_if(keys.begin(), keys.end(), [id](const auto& key) { return key.id == id; });
        return found == keys.end() ? std::nullopt : std::optional<OXKey>(found->ToKey());
    });
}
