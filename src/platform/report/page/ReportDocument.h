// The pages of a report while they are being written, with the fonts that they use.
#pragma once

#include "report/page/PaperPlan.h"
#include "report/page/ReportPage.h"

#include <deque>

struct ReportFonts {
    explicit ReportFonts(const QFont& font);

    ReportFont body;
    ReportFont bold;
    ReportFont small;
    ReportFont heading;
    ReportFont display;
};

class ReportDocument {
public:
    /// The options must outlive the document.
    ReportDocument(const ReportOptions& options, PaperPlan plan);

    const ReportOptions& Options() const { return m_options; }
    const PaperPlan& Plan() const { return m_plan; }
    const ReportFonts& Fonts() const { return m_fonts; }

    ReportPage& StartAPage() { return m_pages.emplace_back(); }
    /// The page that was started last, and its number from 1.
    ReportPage& Page() { return m_pages.back(); }
    int PageNumber() const { return static_cast<int>(m_pages.size()); }
    std::deque<ReportPage> TakePages() { return std::exchange(m_pages, {}); }

    /// What the margins leave of the present page, as far as the printer can reach it. On the back of a leaf the left
    /// and right margins change places.
    QRectF AreaWithin(QMarginsF margins) const;
    /// The same for margins that suit the size of the page and leave room for a binder's holes.
    QRectF BinderArea() const;

private:
    const ReportOptions& m_options;
    PaperPlan m_plan;
    ReportFonts m_fonts;
    QMarginsF m_minimumMargins;
    std::deque<ReportPage> m_pages;
};
