// Every length on paper is in thousandths of an inch.
#pragma once

inline constexpr int UnitsPerInch = 1000;
inline constexpr double PointsPerInch = 72;
inline constexpr double MillimetresPerInch = 25.4;

constexpr int FromMillimetres(double millimetres)
{
    return static_cast<int>(millimetres * UnitsPerInch / MillimetresPerInch + 0.5);
}

constexpr double FromPoints(double points)
{
    return points * UnitsPerInch / PointsPerInch;
}
