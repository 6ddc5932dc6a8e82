/*
 * Maps between model and device coordinates, each axis on its own from the transform's origin and
 * scale; toward the device it truncates to int, toward the model it divides back and can snap to a
 * grid.
 */
#include "layout/Transform2D.h"

#include <cmath>

void CTransform2D::Reset()
{
    m_originX = 0;
    m_originY = 0;
    m_scaleX = 1.0;
    m_scaleY = 1.0;
}

int CTransform2D::ToDeviceX(int x) const
{
    return ToDeviceX(static_cast<double>(x));
}

int CTransform2D::ToDeviceX(double x) const
{
    // The cast truncates toward zero: x 3, scale 1.5 and origin 10 give 14.5, so 14.
    return static_cast<int>(x * GetScaleX() + GetOriginX());
}

int CTransform2D::ToDeviceY(int y) const
{
    return ToDeviceY(static_cast<double>(y));
}

int CTransform2D::ToDeviceY(double y) const
{
    return static_cast<int>(y * GetScaleY() + GetOriginY());
}

CPoint CTransform2D::ToDevice(const CPoint& point) const
{
    return CPoint{ToDeviceX(point.x), ToDeviceY(point.y)};
}

double CTransform2D::ToModel(double value, int origin, double scale, bool snap, int grid)
{
    double d = value - origin;
    if (scale != 0.0)
        d /= scale;
    // A grid of 0 would divide by zero; a negative one has no meaning.
    if (!snap || grid < 1 || !std::isfinite(d) || std::fabs(d) > 1e15)
        return d;
    // Shifting by half a grid before the modulus gives the offset from the nearest multiple: grid
    // 10 and d 14 give r 9 and 14 - (9 - 5) = 10; d 15 gives r 0 and 20, so a tie goes up. The
    // bound on d checked above keeps the long long cast in range.
    const int half = grid / 2;
    const long long r = static_cast<long long>(std::trunc(half + d)) % grid;
    return std::trunc(d - static_cast<double>(r - half));
}

double CTransform2D::ToModelX(double x, bool snap, int grid) const
{
    return ToModel(x, GetOriginX(), GetScaleX(), snap, grid);
}

double CTransform2D::ToModelY(double y, bool snap, int grid) const
{
    return ToModel(y, GetOriginY(), GetScaleY(), snap, grid);
}

CPoint CTransform2D::ToModel(double x, double y, bool snap, int grid) const
{
    return CPoint{static_cast<int>(ToModelX(x, snap, grid)), static_cast<int>(ToModelY(y, snap, grid))};
}

void RepeatAtSteps(double start, double step, int count, const std::function<void(double value)>& function)
{
    // Each value is computed from start, so rounding does not build up over the steps.
    for (int i = 0; i < count; ++i)
        function(start + i * step);
}
