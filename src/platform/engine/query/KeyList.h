// The sorted keys of a list in memory, in a narrow form where the list sorts by neither text nor number.
#pragma once

#include "engine/query/OXKey.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The fields that both forms of a key below share, as an OXKey.
template <class Key>
OXKey SharedFields(const Key& key)
{
    return {.group = key.group,
            .date = key.date,
            .tieBreak = key.tieBreak,
            .id = key.id,
            .type = static_cast<EntryType>(key.type),
            .occurrence = key.occurrence};
}

/// A key of a list that sorts by date: a third of the size of an OXKey, which a list of a million rows feels.
struct NarrowKey {
    int group = 0;
    PackedDateTime date;
    int tieBreak = 0;
    EntryId id = NoEntry;
    std::uint8_t type = 0;
    bool occurrence = false;

    static NarrowKey Of(const OXKey& key)
    {
        return {key.group, key.date, key.tieBreak, key.id, static_cast<std::uint8_t>(key.type), key.occurrence};
    }
    OXKey ToKey() const { return SharedFields(*this); }

    /// As OXKey::Compare with an empty text and a number of 0.
    int Compare(const NarrowKey& other) const { return CompareGroupFirst(*this, other); }
    int CompareInGroup(const NarrowKey& other) const { return CompareByDate(*this, other); }
    bool operator<(const NarrowKey& other) const { return Compare(other) < 0; }
};

/// A key of a list that sorts by text or number. Its text lies in the blocks of the KeyList that holds it, so that the
/// key takes 40 bytes and no allocation of its own, where an OXKey takes 56 and one for its text.
struct TextKey {
    const QChar* text = nullptr;
    qint64 number = 0;
    int textSize = 0;
    int group = 0;
    PackedDateTime date;
    int tieBreak = 0;
    EntryId id = NoEntry;
    std::uint8_t type = 0;
    bool occurrence = false;

    QStringView Text() const { return {text, textSize}; }
    /// With a copy of the text.
    OXKey ToKey() const
    {
        OXKey key = SharedFields(*this);
        key.text = Text().toString();
        key.number = number;
        return key;
    }

    /// As OXKey::Compare.
    int Compare(const TextKey& other) const { return CompareGroupFirst(*this, other); }
    int CompareInGroup(const TextKey& other) const { return CompareByTextAndNumber(*this, other); }
    bool operator<(const TextKey& other) const { return Compare(other) < 0; }
};

static_assert(sizeof(TextKey) <= 40, "a key of a list by text stays small");

/// How a key that may hold a text or a number compares with a narrow row.
inline int CompareWithRow(const OXKey& key, const NarrowKey& row)
{
    if (key.group != row.group)
        return key.group < row.group ? -1 : 1;
    // The row's text is empty, and its number 0.
    if (!key.text.isEmpty())
        return 1;
    if (key.number != 0)
        return key.number < 0 ? -1 : 1;
    return NarrowKey::Of(key).CompareInGroup(row);
}

/// As OXKey::Compare.
inline int CompareKeys(const OXKey& key, const TextKey& row)
{
    const auto sign = [](auto left, auto right) { return left < right ? -1 : 1; };
    if (key.group != row.group)
        return sign(key.group, row.group);
    if (const int order = QStringView(key.text).compare(row.Text()); order != 0)
        return order;
    if (key.number != row.number)
        return sign(key.number, row.number);
    if (key.date != row.date)
        return sign(key.date, row.date);
    if (key.tieBreak != row.tieBreak)
        return sign(key.tieBreak, row.tieBreak);
    return key.id == row.id ? 0 : sign(key.id, row.id);
}
inline int CompareKeys(const OXKey& key, const NarrowKey& row)
{
    return CompareWithRow(key, row);
}

/// One of the two vectors holds the keys, ascending; the narrow one is for lists that sort by neither text nor number.
/// The texts of the others lie side by side in blocks of the list's own, which spares each its own allocation: a list
/// of a hundred thousand names feels that. A key that leaves the list takes a copy of its text.
class KeyList {
public:
    KeyList() = default;
    // The keys point into the list's own blocks.
    KeyList(const KeyList&) = delete;
    KeyList& operator=(const KeyList&) = delete;
    /// A move keeps the blocks, and so the texts that the keys point to.
    KeyList(KeyList&&) = default;
    KeyList& operator=(KeyList&&) = default;

    /// Empties the list.
    void SetNarrow(bool narrow);
    bool IsNarrow() const { return m_narrow; }

    /// Calls `work` with the vector that holds the keys.
    template <class Work>
    decltype(auto) Visit(Work&& work)
    {
        return m_narrow ? work(m_narrowKeys) : work(m_textKeys);
    }
    template <class Work>
    decltype(auto) Visit(Work&& work) const
    {
        return m_narrow ? work(m_narrowKeys) : work(m_textKeys);
    }

    std::size_t Size() const { return m_narrow ? m_narrowKeys.size() : m_textKeys.size(); }
    OXKey At(std::size_t index) const { return m_narrow ? m_narrowKeys[index].ToKey() : m_textKeys[index].ToKey(); }
    OXKey Back() const { return At(Size() - 1); }
    void Clear();
    /// Empties the list but keeps the room of its keys for the next ones, as a list read a step at a time does.
    void Empty();
    void Reserve(std::size_t size);
    void PushBack(const OXKey& key);
    void Append(const std::vector<OXKey>& keys);

    /// The number of keys before the key.
    std::size_t LowerBound(const OXKey& key) const;
    std::size_t UpperBound(const OXKey& key) const;
    std::optional<OXKey> FirstOf(EntryId id) const;

private:
    /// The key with its text in the list's blocks.
    TextKey Stored(const OXKey& key);
    const QChar* Keep(QStringView text);
    /// Puts the texts of the keys in new blocks, once those of keys that have gone take much of the old ones.
    void DropOldTexts();

    bool m_narrow = false;
    std::vector<TextKey> m_textKeys;
    std::vector<NarrowKey> m_narrowKeys;

    std::vector<std::unique_ptr<QChar[]>> m_textBlocks;
    qsizetype m_blockSize = 0; ///< Of the last block.
    qsizetype m_blockFree = 0; ///< In the last block.
    qsizetype m_textsKept = 0; ///< In all blocks, including those of keys that have gone.
    qsizetype m_nextLook = 0;  ///< Where DropOldTexts looks next.
};
