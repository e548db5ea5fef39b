/*
 * Cleans incoming line breaks and steps through text by whole clusters. The full Unicode rules run
 * only on short stretches between offsets that are plainly boundaries. Stepping back relies on
 * stepping forward: it retreats to a plain boundary and advances from there with NextCluster.
 */
#include "controls/editor/NoteText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr char16_t FirstCombiningMark = 0x300;
/// Bounds the work for each step, whatever the text holds.
constexpr int LongestCluster = 32;

/// True where a cluster starts whatever went before, which spares nearly all text the Unicode rules.
bool IsPlainBoundary(QStringView text, int offset)
{
    if (offset <= 0 || offset >= text.size())
        return true;
    const QChar before = text[offset - 1];
    return text[offset].unicode() < FirstCombiningMark || before < u' ' || before == IndentMark;
}

} // namespace

QString NormalizeLineBreaks(QString text)
{
    // The pairs go first; otherwise the next step would turn each CR into a blank in front of its
    // paragraph mark.
    text.replace(u"\r\n"_qs, ParagraphMark);
    text.replace(u'\r', u' ');
    text.replace(QChar::Null, u' ');
    return text;
}

int NextCluster(QStringView text, int offset)
{
    if (offset >= text.size())
        return text.size();
    if (IsPlainBoundary(text, offset + 1))
        return offset + 1;

    int end = offset + 1;
    // The stretch ends at 32 units, or one later where the cut would split a surrogate pair.
    while (!IsPlainBoundary(text, end) && (end - offset < LongestCluster || text[end].isLowSurrogate()))
        ++end;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.sliced(offset, end - offset));
    return offset + finder.toNextBoundary();
}

int PreviousCluster(QStringView text, int offset)
{
    // The unit before the offset belongs to the previous cluster. At offset 0 the clamp in
    // ClusterStart keeps the result at 0.
    return ClusterStart(text, offset - 1);
}

int ClusterStart(QStringView text, int offset)
{
    offset = std::clamp<int>(offset, 0, text.size());
    int start = offset;
    while (!IsPlainBoundary(text, start))
        --start;
    while (start < offset) {
        const int next = NextCluster(text, start);
        // The offset lies inside this cluster. For "e" and a combining accent with offset 1, start
        // is 0 and next is 2, so the answer is 0.
        if (next > offset)
            break;
        start = next;
    }
    return start;
}
