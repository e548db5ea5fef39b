/*
 * Keeps one list of search texts for the whole program, newest first, and drops the oldest beyond
 * ten.
 */
#include "controls/editor/OXSearchStrings.h"

namespace {
constexpr int Capacity = 10;
}

OXSearchStrings& OXSearchStrings::Instance()
{
    static OXSearchStrings history;
    return history;
}

void OXSearchStrings::Add(const QString& text)
{
    // For an empty list value(0) is an empty string, which cannot equal the text here, so the
    // first entry needs no check of its own.
    if (text.isEmpty() || m_entries.value(0) == text)
        return;
    m_entries.prepend(text);
    if (m_entries.size() > Capacity)
        m_entries.removeLast();
}

void OXSearchStrings::AddToTop(const QString& text)
{
    m_entries.removeAll(text);
    Add(text);
}
