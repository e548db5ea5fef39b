// The sizes of organizer, book and list pages, and the paper that each is printed on.
#pragma once

#include <QPageSize>

#include <span>

/// The values are stored.
enum class PageFormat {
    Letter,
    HalfLetter,
    Personal,
    Pocket,
    Compact,
    IndexCard,
    HalfLetterContinuous,
    A4,
    A5,
    TwoA5OnA4,
};

struct PageFormatInfo {
    PageFormat format;
    const char* name;
    QSize pageSize;
    QPageSize::PageSizeId paper;
    /// How upright pages lie on the sheet.
    int across = 1;
    int down = 1;
    bool sheetSideways = false;
    /// Printed on both sides, the sheets are folded into a booklet and not cut apart.
    bool folded = false;
};

std::span<const PageFormatInfo> PageFormats();
/// Letter for a value that is no format.
const PageFormatInfo& InfoOf(PageFormat format);
