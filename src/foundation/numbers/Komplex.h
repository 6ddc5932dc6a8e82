#pragma once
// A complex number with the four basic operations, modulus and angle.

#include "platform/Object.h"

class Ckomplex : public CObject
{
public:
    Ckomplex(double real, double imaginary) : m_imaginary(imaginary), m_real(real) {}
    Ckomplex(const Ckomplex& other) = default;
    Ckomplex& operator=(const Ckomplex& other) = default;

    virtual double GetImaginary() const { return m_imaginary; }
    virtual void SetImaginary(double value) { m_imaginary = value; }
    virtual double GetReal() const { return m_real; }
    virtual void SetReal(double value) { m_real = value; }

    // These change this number and return a copy of the result.
    Ckomplex AddTo(const Ckomplex& other);
    Ckomplex SubtractFrom(const Ckomplex& other);
    Ckomplex MultiplyBy(const Ckomplex& other);
    Ckomplex DivideBy(const Ckomplex& other);
    // The same as MultiplyBy and DivideBy without the copy.
    void Multiply(const Ckomplex& other);
    void Divide(const Ckomplex& other);

    // Both parts exactly equal.
    BOOL IsEqual(const Ckomplex& other) const;
    double GetAbs() const;
    // atan(imaginary / real), so between -pi/2 and pi/2 whatever the quadrant; pi/2 or 3pi/2 on the imaginary axis.
    double GetArgument() const;
    // Scales the number to modulus 1; zero stays zero.
    void Normalize();

private:
    double m_imaginary;
    double m_real;
};
