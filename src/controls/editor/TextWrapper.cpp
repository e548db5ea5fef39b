/*
 * Computes where each cluster ends and where the next line starts. WrapLine adds up widths through
 * Advance until the wrap width is reached, then breaks after the last blank or, without one,
 * before the cluster that did not fit.
 */
#include "controls/editor/TextWrapper.h"

#include "controls/editor/NoteText.h"

#include <cmath>
#include <optional>

qreal TextWrapper::NextTabStop(qreal x) const
{
    if (tabWidth <= 0)
        return x;
    // Without the slack, rounding could place a position on a stop just before that stop.
    constexpr qreal Slack = 1e-6;
    // A position on a stop moves to the next one: with a width of 10, both 7 and 0 go to 10, and
    // 10 goes to 20.
    return (std::floor(x / tabWidth + Slack) + 1) * tabWidth;
}

qreal TextWrapper::Advance(qreal x, QStringView cluster) const
{
    const QChar first = cluster.front();
    if (first == TabCharacter)
        return NextTabStop(x);
    if (first == IndentMark || first == ParagraphMark)
        return x;
    return x + width(cluster);
}

LineStart TextWrapper::WrapLine(QStringView text, LineStart line) const
{
    std::optional<LineStart> afterLastBlank;
    qreal x = line.indent;
    qreal hangingIndent = line.indent;
    int offset = line.offset;
    while (text[offset] != ParagraphMark) {
        const int next = NextCluster(text, offset);
        x = Advance(x, text.sliced(offset, next - offset));
        // The first cluster stays even if it is too wide; otherwise the line would never advance.
        if (x >= wrapWidth && offset > line.offset)
            return afterLastBlank.value_or(LineStart{offset, hangingIndent});
        if (text[offset] == IndentMark)
            hangingIndent = x;
        else if (IsBlank(text[offset]))
            afterLastBlank = LineStart{next, hangingIndent};
        offset = next;
    }
    return {offset + 1, 0};
}
