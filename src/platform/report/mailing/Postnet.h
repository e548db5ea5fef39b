// The postal bar code of a United States zip code.
#pragma once

#include <QPointF>
#include <QString>

#include <vector>

class ReportPage;

inline constexpr int PostnetHeight = 125;

/// True stands for a tall bar. A text that is no zip code of 5, 9 or 11 digits has no bars.
std::vector<bool> PostnetBars(const QString& zip);

qreal PostnetWidth(const std::vector<bool>& bars);
void PrintPostnet(ReportPage& page, QPointF topLeft, const std::vector<bool>& bars);
