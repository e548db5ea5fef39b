/*
 * Supplies the measuring and line breaking that notes need on a given device. FontWidths makes the
 * width function for a TextWrapper, PrepareForPrinting wraps a whole note with such a wrapper, and
 * SplitIntoRuns places the drawn stretches of each line. Text has to be drawn with NoteFont, the
 * font that was measured, or the positions do not hold.
 */
#include "controls/editor/WrappedNote.h"

#include "controls/editor/EditorSettings.h"
#include "controls/editor/NoteText.h"

#include <QFontMetricsF>

#include <array>
#include <memory>
#include <unordered_map>

namespace {

// Measures each cluster once, on first use, and answers from memory afterwards.
class WidthTable {
public:
    WidthTable(const QFont& font, const QPaintDevice* device)
        : m_metrics(NoteFont(font), device)
    {
        m_latin.fill(Unmeasured);
    }

    qreal Width(QStringView cluster)
    {
        qreal& width = Slot(cluster);
        if (width == Unmeasured)
            width = m_metrics.horizontalAdvance(cluster.toString());
        return width;
    }

private:
    static constexpr qreal Unmeasured = -1;

    qreal& Slot(QStringView cluster)
    {
        // Single characters below 256 are looked up by index, without building a string.
        if (cluster.size() == 1 && cluster.front().unicode() < m_latin.size())
            return m_latin[cluster.front().unicode()];
        // Adds an unmeasured entry only if the cluster is new; the reference lets Width fill it
        // in.
        return m_others.try_emplace(cluster.toString(), Unmeasured).first->second;
    }

    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_latin;
    std::unordered_map<QString, qreal> m_others;
};

} // namespace

QFont NoteFont(QFont font)
{
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

WidthFunction FontWidths(const QFont& font, const QPaintDevice* device)
{
    // Copies of the function share one table, so a width measured through one copy is known to
    // all.
    return [table = std::make_shared<WidthTable>(font, device)](QStringView cluster) { return table->Width(cluster); };
}

qreal TabWidthOnDevice(int hundredths, qreal unitsPerInch)
{
    // For example, 50 hundredths at 96 units per inch make 48 units.
    return (hundredths > 0 ? hundredths : DefaultTabWidth) * unitsPerInch / HundredthsPerInch;
}

std::vector<TextRun> SplitIntoRuns(const TextWrapper& wrapper, QStringView line, qreal indent)
{
    std::vector<TextRun> runs;
    qreal x = indent;
    bool inRun = false;
    for (int column = 0; column < line.size();) {
        const QStringView cluster = line.sliced(column, NextCluster(line, column) - column);
        const bool isDrawn = cluster.front() != TabCharacter && cluster.front() != IndentMark;
        if (isDrawn && !inRun)
            runs.push_back({x, {}});
        if (isDrawn)
            runs.back().text += cluster;
        inRun = isDrawn;
        // Tabs and indent marks move x as well, so the run after a tab starts at its stop.
        x = wrapper.Advance(x, cluster);
        column += cluster.size();
    }
    return runs;
}

std::vector<EditorLineInfo> PrepareForPrinting(const QString& note, const TextWrapper& wrapper)
{
    const QString text = NormalizeLineBreaks(note) + ParagraphMark;
    std::vector<EditorLineInfo> lines;
    // The added mark gives even an empty note one line. The loop ends when the next line would
    // start behind that mark.
    for (LineStart line; line.offset < text.size();) {
        const LineStart next = wrapper.WrapLine(text, line);
        QString content = text.sliced(line.offset, next.offset - line.offset);
        if (content.endsWith(ParagraphMark))
            content.chop(1);
        lines.push_back({line.indent, content, SplitIntoRuns(wrapper, content, line.indent)});
        line = next;
    }
    return lines;
}
