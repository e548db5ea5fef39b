/*
 * Filters the key presses of its lists and turns typed characters into a growing prefix. Each
 * character is added to the prefix, the matching lines are collected, and caret and focus move to
 * the chosen one. The last match is remembered, and the prefix goes on growing only while the
 * caret still stands there.
 */
#include "whocat/lists/OXListBoxSpeller.h"

#include "controls/edits/OXEdit.h"

#include <QKeyEvent>
#include <QListWidget>

OXListBoxSpeller::OXListBoxSpeller(std::vector<QListWidget*> lists, QObject* parent)
    : QObject(parent)
    , m_lists(std::move(lists))
{
    for (QListWidget* list : m_lists)
        list->installEventFilter(this);
}

bool OXListBoxSpeller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The space bar belongs to the list, where it marks the line.
    const QString typed = TypedText(key).trimmed();
    // Keys without text, such as the arrows, end the prefix. Shift alone does not, so that a
    // capital can be typed in the middle of a name.
    if (typed.isEmpty()) {
        if (key.key() != Qt::Key_Shift)
            m_lastMatch.reset();
        return false;
    }
    auto* list = static_cast<QListWidget*>(watched);
    Spell(typed.front().toLower(), {list, list->currentRow()});
    return true;
}

void OXListBoxSpeller::Spell(QChar character, const Line& caret)
{
    if (m_lastMatch != caret)
        m_prefix.clear();
    const bool repeated = m_prefix == character;
    if (!repeated)
        m_prefix.append(character);

    std::vector<Line> matches = Matches(caret.list);
    if (matches.empty()) {
        // Nothing begins with the longer prefix, so the character starts a new one: after "a", a
        // "b" that finds no "ab" looks for "b".
        m_prefix = character;
        matches = Matches(caret.list);
    }
    if (matches.empty()) {
        m_lastMatch.reset();
        return;
    }

    const auto atCaret = std::ranges::find(matches, caret);
    // A first letter typed on a line that already begins with it steps on, if the next line does
    // too, instead of staying put.
    const bool startsInRun = m_prefix.size() == 1 && BeginsWithPrefix({caret.list, caret.row + 1});
    // The search resumes behind the caret and wraps round: matches in rows 2, 3 and 4 with the
    // caret on 3 become 4, 2, 3.
    if (atCaret != matches.end() && (repeated || startsInRun))
        std::rotate(matches.begin(), atCaret + 1, matches.end());

    m_lastMatch = matches.front();
    m_lastMatch->list->setCurrentRow(m_lastMatch->row);
    // The match may be in another list. Without the focus there, the next key would come from a
    // different caret and start the prefix again.
    m_lastMatch->list->setFocus();
}

bool OXListBoxSpeller::BeginsWithPrefix(const Line& line) const
{
    const QListWidgetItem* item = line.list->item(line.row);
    return item && item->text().startsWith(m_prefix, Qt::CaseInsensitive);
}

std::vector<OXListBoxSpeller::Line> OXListBoxSpeller::Matches(QListWidget* first) const
{
    std::vector<QListWidget*> lists = m_lists;
    std::rotate(lists.begin(), std::ranges::find(lists, first), lists.end());

    std::vector<Line> matches;
    for (QListWidget* list : lists) {
        for (int row = 0; row < list->count(); ++row) {
            if (BeginsWithPrefix({list, row}))
                matches.push_back({list, row});
        }
    }
    return matches;
}
