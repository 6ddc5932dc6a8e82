#pragma once
// CTransform2D: the scale-and-offset transform between model and device coordinates of a drawing editor,
// with snapping of model coordinates to a grid. RepeatAtSteps walks evenly spaced values (grid lines).

#include <functional>

#include "platform/Geometry.h"

class CTransform2D
{
public:
    virtual ~CTransform2D() = default;

    virtual int GetOriginX() const { return m_originX; }
    virtual void SetOriginX(int x) { m_originX = x; }
    virtual int GetOriginY() const { return m_originY; }
    virtual void SetOriginY(int y) { m_originY = y; }
    virtual double GetScaleX() const { return m_scaleX; }
    virtual void SetScaleX(double scale) { m_scaleX = scale; }
    virtual double GetScaleY() const { return m_scaleY; }
    virtual void SetScaleY(double scale) { m_scaleY = scale; }

    // Origin 0, 0 and scales 1.0, 1.0 (a new transform has all four at 0).
    void Reset();

    // Model to device: value × scale + origin, truncated.
    int ToDeviceX(int x) const;
    int ToDeviceX(double x) const;
    int ToDeviceY(int y) const;
    int ToDeviceY(double y) const;
    CPoint ToDevice(const CPoint& point) const;

    // Device to model. A scale of 0 leaves the distance to the origin unscaled. With snap the result is the
    // grid multiple nearest to it, a tie going up; a grid below 1 snaps to nothing.
    double ToModelX(double x, bool snap = false, int grid = 1) const;
    double ToModelY(double y, bool snap = false, int grid = 1) const;
    CPoint ToModel(double x, double y, bool snap = false, int grid = 1) const;

private:
    static double ToModel(double value, int origin, double scale, bool snap, int grid);

    int m_originX = 0;
    int m_originY = 0;
    double m_scaleX = 0.0;
    double m_scaleY = 0.0;
};

// Calls function(start), function(start + step), ... count times.
void RepeatAtSteps(double start, double step, int count, const std::function<void(double value)>& function);
