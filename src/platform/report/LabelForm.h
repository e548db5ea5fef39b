// A sheet or roll of labels or rotary cards, and the forms that come with the program.
#pragma once

#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

struct LabelForm {
    QString name = "Custom";
    int height = 1500;
    int width = 4000;
    int across = 3;
    int down = 8;
    int topMargin = 500;
    int leftMargin = 188;
    int columnDistance = 125;
    int rowDistance = 0;
    /// A sheet; otherwise a continuous form, which is printed a row at a time.
    bool laser = true;
    bool custom = true;
    /// Without a value, the printer's paper.
    std::optional<QPageSize::PageSizeId> paper;

    int ColumnPitch() const { return width + columnDistance; }
    int RowPitch() const { return height + rowDistance; }
    bool operator==(const LabelForm&) const = default;
};

/// Settings refer to a form by its place in these lists, so new ones go at the end.
const std::vector<LabelForm>& SuppliedLabelForms();
const std::vector<LabelForm>& SuppliedRotaryForms();
