#pragma once
// CDCKontext: a drawing scale kept for the whole process (theDCKontext), 1.0 unless someone sets it.

#include "platform/Object.h"

class CDCKontext : public CObject
{
public:
    virtual double GetScale() const { return m_scale; }
    virtual void SetScale(double scale) { m_scale = scale; }

private:
    double m_scale = 1.0;
};

extern CDCKontext theDCKontext;
