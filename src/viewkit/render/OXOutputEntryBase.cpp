/*
 * Walks through an item's boxes in order and draws the entry field that each box names. DrawLine
 * lets the canvas begin a box before DrawBox picks the function for its key; a derived renderer
 * handles its own keys first and passes the others back here. Order matters beyond layout: the
 * first line leaves the words that did not fit in m_restOfText, and the later box for more lines
 * writes them. Values equal to the engine's text for "no time" are treated as missing, so they can
 * be drawn faintly or left out.
 */
#include "viewkit/render/OXOutputEntryBase.h"

#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "ui/Theme.h"
#include "viewkit/render/Fonts.h"

namespace {

constexpr char AlarmIcon[] = "status-alarm";

// The text for a missing time also serves to recognise missing dates, names and categories, so it
// must stay equal to what those formatters return for nothing.
bool IsNone(const QString& text)
{
    return text == FormatTimeOfDay(NoTime);
}

} // namespace

OXOutputEntryBase::OXOutputEntryBase(const OXOutputEntry& entry, ItemCanvas& canvas)
    : m_entry(entry)
    , m_canvas(canvas)
{
}

void OXOutputEntryBase::DrawLine()
{
    for (const OXFieldLoc& box : m_canvas.Item().boxes) {
        m_canvas.BeginBox(box);
        DrawBox(box.key);
    }
}

void OXOutputEntryBase::DrawBox(FieldCode key)
{
    switch (key) {
    case FieldCode::EntryType:
        return m_canvas.Write(EntryTypeName(m_entry.Type()));
    case FieldCode::Date:
        return DrawDateColumn(m_entry.ShownDate());
    case FieldCode::DateFinished:
        return DrawDateColumn(Record().finishedOn);
    case FieldCode::ModifiedOn:
        return DrawDateColumn(Record().modified);
    case FieldCode::DateCreated:
        return DrawDateColumn(Record().created);
    case FieldCode::TimeCreated:
        return DrawValue(FormatTimeOfDay(Record().created.Minute()));
    case FieldCode::BeginTime:
        return DrawBeginTime();
    case FieldCode::TimeDash:
        return DrawTimeDash();
    case FieldCode::OnList:
        return DrawDaysOnList();
    case FieldCode::Who:
        return DrawAssignees();
    case FieldCode::MailTo:
        return DrawMailTo();
    case FieldCode::Owner:
        return DrawOwner();
    case FieldCode::Category:
        return DrawCategories();
    case FieldCode::Links:
        if (Record().linked)
            m_canvas.DrawIcon(CheckIcon);
        return;
    case FieldCode::FirstLine:
        return DrawFirstLine();
    case FieldCode::MoreLines:
        return DrawMoreLines();
    case FieldCode::Text:
        return DrawTextLines();
    default:
        // A key that is neither listed above nor a custom field leaves its box empty.
        if (const std::optional<int> index = CustomFieldIndex(key))
            DrawCustomField(*index);
    }
}

void OXOutputEntryBase::DrawValue(const QString& text)
{
    if (IsNone(text)) {
        if (m_canvas.Box().isInline)
            return;
        m_canvas.SetColor(Theme::FaintInk());
    }
    m_canvas.Write(text);
}

void OXOutputEntryBase::DrawDateColumn(PackedDateTime date)
{
    // The short form, cut at the first comma, is for inline boxes with a real date. A missing date
    // goes through DrawValue, which writes nothing inline.
    if (!m_canvas.Box().isInline || !date.HasDate()) {
        DrawValue(FormatDate(date));
        return;
    }
    // On the daily planner, an inline date that only repeats the day of the page is left out.
    const bool isThePage = GetViewType() == ViewType::DailyPlanner && IsSameDay(date, m_entry.Options().viewDate);
    if (!isThePage)
        m_canvas.Write(FormatDate(date, DateStyle::MonthName).section(',', 0, 0));
}

void OXOutputEntryBase::DrawBeginTime()
{
    // The base class knows no begin time, so a column shows the faint "None" and an inline box
    // stays empty.
    DrawValue(FormatTimeOfDay(NoTime));
}

void OXOutputEntryBase::DrawTimeDash()
{
    // The dash hangs on the same text that OXOutputSched writes as the end time, so it does not
    // appear without one.
    if (m_entry.Type() != EntryType::Schedule || m_entry.GetDateText().isEmpty())
        return;
    m_canvas.JoinPrevious();
    m_canvas.Write("-");
}

void OXOutputEntryBase::DrawDaysOnList()
{
    const PackedDateTime created = Record().created;
    const PackedDateTime now = DateToday();
    if (!created.HasDate())
        return;
    const bool lastDayIsWhole = !created.HasTime() || now.Minute() >= created.Minute();
    // An entry created without a time counts its last day in full. If the difference is 0 and the
    // last day is not whole, the sum is -1, which is raised to 0.
    m_canvas.Write(QString::number(std::max(DaysBetween(created, now) - (lastDayIsWhole ? 0 : 1), 0)));
}

void OXOutputEntryBase::DrawNames(const QString& names)
{
    // Unlike DrawValue, this leaves out "None" in a column too. Inline names are put in
    // parentheses to set them off from the text before them.
    if (!names.isEmpty() && !IsNone(names))
        m_canvas.Write(m_canvas.Box().isInline ? QString("(%1)").arg(names) : names);
}

void OXOutputEntryBase::DrawAssignees()
{
    DrawNames(m_entry.GetWhoText());
}

void OXOutputEntryBase::DrawMailTo()
{
    DrawNames(m_entry.GetMailToText());
}

void OXOutputEntryBase::DrawOwner()
{
    DrawNames(m_entry.GetCreatorName());
}

void OXOutputEntryBase::DrawCategories()
{
    const QString categories = m_entry.GetCategoryText();
    if (IsNone(categories))
        m_canvas.SetColor(Theme::FaintInk());
    // The address list gets no status icons here; OXOutputPeople puts them behind the name when
    // that list is not sorted by name.
    if (GetViewType() == ViewType::AddressList)
        m_canvas.Write(categories);
    else
        DrawWithStatusIcons(categories);
}

void OXOutputEntryBase::DrawCustomField(int index)
{
    m_canvas.SetFont(CreateFontFromDC(m_canvas.ListFont(), false));
    m_canvas.Write(Record().customFields[index]);
}

/// Something that still waits to be done or followed up.
bool OXOutputEntryBase::IsOpenItem() const
{
    const EntryType type = m_entry.Type();
    // Notes and addresses count as open at all times, tasks until they are finished, and other
    // types not at all.
    return type == EntryType::Note || type == EntryType::Address || (type == EntryType::Task && !Record().finished);
}

QStringList OXOutputEntryBase::StatusIcons() const
{
    const EntryRecord& record = Record();
    // The icons are drawn in the order of this table, so in a narrow column the later ones are the
    // first to be dropped. The last row tests for an empty text before it reads the first
    // character.
    const std::pair<bool, const char*> icons[] = {
        {IsOpenItem() && record.entryDate.HasDate() && !record.IsSeries(), "status-dated"},
        {record.IsRecurring(), "status-recurring"},
        {record.IsMultiDay(), "status-multi-day"},
        {record.HasAlarm(), AlarmIcon},
        {record.advanceNotice.IsSet(), "status-advance-notice"},
        {record.linked, "status-linked"},
        {!record.attachments.empty(), "status-attachment"},
        {!record.text.isEmpty() && record.text.front().isPrint(), "status-note"},
    };

    QStringList names;
    for (const auto& [applies, name] : icons) {
        if (applies)
            names << name;
    }
    return names;
}

void OXOutputEntryBase::DrawWithStatusIcons(const QString& text)
{
    const QStringList icons = StatusIcons();
    const int gap = text.isEmpty() || icons.isEmpty() ? 0 : m_canvas.CharWidth();
    // In a narrow column the icons may take half of the room.
    m_canvas.Write(text, std::min(gap + m_canvas.IconsWidth(icons.size()), m_canvas.Box().rect.width() / 2));
    m_canvas.Skip(gap);
    for (const QString& icon : icons)
        m_canvas.DrawIcon(icon);
}

bool OXOutputEntryBase::IsInWeekOrMonth() const
{
    return GetViewType() == ViewType::WeeklyPlanner || GetViewType() == ViewType::MonthlyPlanner;
}

void OXOutputEntryBase::UseTextStyle()
{
    // Italics mark an entry that the user may not view. The colour set here replaces the one that
    // BeginBox took from the column.
    m_canvas.SetFont(CreateItalicFontFromDC(m_canvas.ListFont(), !m_entry.CanView()));
    const PackedDateTime date = m_entry.ShownDate();
    // An unfinished task dated yesterday turns red in the week and month views; one dated today
    // does not.
    if (IsInWeekOrMonth() && IsOpenItem() && date.HasDate() && DateCompare(date, m_entry.Today()) < 0)
        m_canvas.SetColor(Theme::Red);
    else
        m_canvas.SetColor(Theme::Ink());
}

void OXOutputEntryBase::DrawFirstLine()
{
    UseTextStyle();
    if (Record().HasAlarm())
        m_canvas.DrawIcon(AlarmIcon);
    if (IsInWeekOrMonth() && m_entry.Type() == EntryType::Task && Record().finished)
        m_canvas.DrawIcon(CheckIcon);

    // Whole words are split off only if the last box takes the rest. Otherwise the line is elided,
    // since nothing would show the remainder.
    if (m_canvas.Item().boxes.back().key == FieldCode::MoreLines)
        m_restOfText = m_canvas.WriteWords(m_entry.BuildLineText());
    else
        m_canvas.Write(m_entry.BuildLineText());
}

void OXOutputEntryBase::DrawMoreLines()
{
    UseTextStyle();
    // Empty when the text fitted on the first line, and then nothing is written.
    m_canvas.WriteParagraph(m_restOfText);
}

void OXOutputEntryBase::DrawTextLines()
{
    UseTextStyle();
    m_canvas.WriteParagraph(m_entry.BuildLineText());
}
