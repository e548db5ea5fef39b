// Draws each column of an entry. Notes use it as it is; the other types replace the columns that are their own.
#pragma once

#include "viewkit/render/ItemCanvas.h"
#include "viewkit/render/OXOutputEntry.h"

/// A renderer lives for one item. Each Draw function works on the canvas's present box.
class OXOutputEntryBase {
public:
    OXOutputEntryBase(const OXOutputEntry& entry, ItemCanvas& canvas);
    virtual ~OXOutputEntryBase() = default;

    void DrawLine();

protected:
    static constexpr char CheckIcon[] = "status-check";

    const OXOutputEntry& Entry() const { return m_entry; }
    const EntryRecord& Record() const { return m_entry.Record(); }
    ViewType GetViewType() const { return m_entry.Options().viewType; }
    ItemCanvas& Canvas() const { return m_canvas; }

    virtual void DrawBox(FieldCode key);
    virtual void DrawAssignees();
    virtual void DrawBeginTime();
    virtual void DrawTextLines();
    void DrawMailTo();
    void DrawOwner();

    /// The engine's "None" is written faintly, and in an inline box not at all.
    void DrawValue(const QString& text);
    /// Writes the text, then the entry's status icons.
    void DrawWithStatusIcons(const QString& text);
    /// Chooses the font and colour for the entry's own words.
    void UseTextStyle();

private:
    void DrawCategories();
    void DrawCustomField(int index);
    void DrawDateColumn(PackedDateTime date);
    void DrawDaysOnList();
    void DrawFirstLine();
    void DrawMoreLines();
    void DrawNames(const QString& names);
    void DrawTimeDash();
    QStringList StatusIcons() const;
    bool IsOpenItem() const;
    bool IsInWeekOrMonth() const;

    const OXOutputEntry& m_entry;
    ItemCanvas& m_canvas;
    QString m_restOfText;
};
