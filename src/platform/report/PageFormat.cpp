/*
 * Keeps the page formats in one fixed table and looks a row up by its enum value. Sizes are
 * upright pages in thousandths of an inch, and a row that leaves out the sheet layout gets the
 * defaults of one page on an unturned sheet.
 */
#include "report/PageFormat.h"

#include "report/Lengths.h"

#include <algorithm>

namespace {

// Rounded to the nearest unit: 210 mm is 8267.7, which gives 8268, and 297 mm gives 11693.
constexpr QSize A4Size{FromMillimetres(210), FromMillimetres(297)};
constexpr QSize A5Size{FromMillimetres(148), FromMillimetres(210)};
constexpr bool Sideways = true;
constexpr bool Folded = true;

constexpr PageFormatInfo Formats[] = {
    {PageFormat::Letter, "8½ x 11 in", {8500, 11000}, QPageSize::Letter},
    {PageFormat::HalfLetter, "5½ x 8½ in", {5500, 8500}, QPageSize::Letter, 2, 1, Sideways},
    {PageFormat::Personal, "3¾ x 6¾ in", {3750, 6750}, QPageSize::Letter, 2, 1},
    {PageFormat::Pocket, "2¾ x 5 in", {2750, 5000}, QPageSize::Letter, 2, 2},
    {PageFormat::Compact, "3½ x 6½ in", {3500, 6500}, QPageSize::Letter, 2, 1},
    {PageFormat::IndexCard, "3 x 5 in", {3000, 5000}, QPageSize::Letter, 2, 2},
    {PageFormat::HalfLetterContinuous, "5½ x 8½ in continuous", {5500, 8500}, QPageSize::Statement},
    {PageFormat::A4, "A4 210 x 297 mm", A4Size, QPageSize::A4},
    {PageFormat::A5, "A5 148 x 210 mm", A5Size, QPageSize::A5},
    {PageFormat::TwoA5OnA4, "Two A5 pages on A4", A5Size, QPageSize::A4, 2, 1, Sideways, Folded},
};

} // namespace

std::span<const PageFormatInfo> PageFormats()
{
    return Formats;
}

const PageFormatInfo& InfoOf(PageFormat format)
{
    // The search goes by the format field and not by position, but the first row must stay Letter,
    // as it answers for unknown values.
    const auto* found = std::ranges::find(Formats, format, &PageFormatInfo::format);
    return found == std::end(Formats) ? Formats[0] : *found;
}
