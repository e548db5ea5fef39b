// The user's choice of columns for a list view: which are shown, in what order and how wide.
#pragma once

#include "os/Result.h"
#include "shell/ViewType.h"
#include "viewkit/columns/FieldCode.h"

#include <vector>

class OXInitFile;

class KVColumnSet {
public:
    struct Column {
        FieldCode code = FieldCode::None;
        int width = 0; ///< Pixels, when the average character is as wide as the scale.
        bool shown = false;
        bool fixed = false; ///< Stays in front of the others.

        bool operator==(const Column&) const = default;
    };
    enum class Side { Before, After };

    static constexpr int MinWidth = 5;
    static constexpr int MaxWidth = 500;

    /// The default columns of that kind of view; a planner has none.
    explicit KVColumnSet(ViewType type);

    const std::vector<Column>& Columns() const { return m_columns; }

    /// These give false, and change nothing, for a column that the set does not hold.
    bool ShowColumn(FieldCode code);
    bool HideColumn(FieldCode code);
    bool SetWidth(FieldCode code, int width);
    /// Also false when the column is there already.
    bool MoveColumn(FieldCode code, FieldCode target, Side side);
    /// Shows a column to the right of all others.
    bool AppendColumn(FieldCode code);

    /// Adapts the widths to a font whose average character is `scale` pixels wide.
    void Rescale(int scale);

    QString Format() const;
    /// Takes as many columns as the text holds. A text with an impossible scale is ignored.
    void Parse(const QString& text);

    /// These work on the section that the cursor stands on.
    Result Load(const OXInitFile& settings);
    void Save(OXInitFile& settings) const;

private:
    using Iterator = std::vector<Column>::iterator;

    void LoadDefaults(ViewType type);
    Iterator Find(FieldCode code);

    std::vector<Column> m_columns;
    int m_scale;
};
