/*
 * Searches a note line by line and selects or replaces what it finds. FindNext and ReplaceAll both
 * start at the caret and rely on SearchText, which only reads the store; changes go through the
 * document. Display lines are the unit of search, so a match never spans two of them, and
 * rewrapping can change what is found.
 */
#include "controls/editor/TextSearch.h"

#include "controls/editor/EditorDocument.h"
#include "controls/editor/NoteText.h"
#include "os/Messages.h"

namespace {

void ReportNotFound()
{
    ShowInformation("String not found", text::ProductName);
}

} // namespace

std::optional<TextRange> SearchText(const TextStore& store, const QString& text, int offset, SearchDirection direction,
                                    bool caseSensitive)
{
    if (text.isEmpty())
        return std::nullopt;
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool upward = direction == SearchDirection::Up;
    if (direction == SearchDirection::FromBeginning)
        offset = 0;

    for (int line = store.LineAt(offset); line >= 0 && line < store.LineCount(); line += upward ? -1 : 1) {
        TextRange range = store.LineContent(line);
        // Only the line of the offset is cut here; for lines further on, both limits have no
        // effect.
        if (upward)
            range.end = std::min(range.end, offset + 1);
        else
            range.start = std::max(range.start, offset);
        // Also catches a negative length before Text() slices the range: searching again downward
        // from the end of the text starts at Length() + 1, which makes the length -1.
        if (range.Length() < text.size())
            continue;
        const QStringView searched = store.Text(range);
        const int index = upward ? searched.lastIndexOf(text, sensitivity) : searched.indexOf(text, 0, sensitivity);
        if (index >= 0)
            return TextRange{range.start + index, range.start + index + int(text.size())};
    }
    return std::nullopt;
}

bool FindNext(EditorDocument& document, const SearchOptions& options, bool again)
{
    int offset = document.Caret().Offset();
    if (again)
        offset += options.direction == SearchDirection::Up ? -1 : 1;
    const auto match =
        SearchText(document.Store(), options.searchText, offset, options.direction, options.caseSensitive);
    if (match)
        document.Caret().Select(*match);
    else
        ReportNotFound();
    return match.has_value();
}

void ReplaceAll(EditorDocument& document, const SearchOptions& options, const std::function<void()>& show)
{
    const QString replacement = NormalizeLineBreaks(options.replaceWith);
    // Reads the store anew on each call, so it sees the text as the previous replacement left it.
    const auto searchFrom = [&](int offset) {
        return SearchText(document.Store(), options.replaceFrom, offset, SearchDirection::Down, options.caseSensitive);
    };

    std::optional<TextRange> last;
    for (auto match = searchFrom(document.Caret().Offset()); match; match = searchFrom(last->end)) {
        last = match;
        if (options.verify) {
            document.Caret().Select(*match);
            show();
            const Answer answer = AskYesNoCancel("Replace This String?", "Verify Option");
            if (answer == Answer::Cancel)
                return;
            // The end of `last` is still that of the skipped match, so the search resumes behind
            // it.
            if (answer == Answer::No)
                continue;
        }
        if (!document.Replace(*match, replacement))
            return;
        // Resuming behind the inserted text keeps it from being searched: replacing "a" with "aa"
        // would otherwise never end.
        last->end = last->start + replacement.size();
    }
    if (last)
        document.Caret().Select(*last);
    else
        ReportNotFound();
}
