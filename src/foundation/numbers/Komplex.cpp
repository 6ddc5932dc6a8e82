/*
 * Holds a complex number as its real and imaginary parts and changes them in place. The four named
 * operations differ from Multiply and Divide only by the returned copy, and Normalize scales by
 * GetAbs.
 */
#include "foundation/numbers/Komplex.h"

#include <cmath>
#include <numbers>

Ckomplex Ckomplex::AddTo(const Ckomplex& other)
{
    m_real += other.m_real;
    m_imaginary += other.m_imaginary;
    return *this;
}

Ckomplex Ckomplex::SubtractFrom(const Ckomplex& other)
{
    m_real -= other.m_real;
    m_imaginary -= other.m_imaginary;
    return *this;
}

Ckomplex Ckomplex::MultiplyBy(const Ckomplex& other)
{
    Multiply(other);
    return *this;
}

Ckomplex Ckomplex::DivideBy(const Ckomplex& other)
{
    Divide(other);
    return *this;
}

void Ckomplex::Multiply(const Ckomplex& other)
{
    // Both parts are computed before either is stored, because the imaginary part still needs the
    // old real part. For example, (1+2i)(3+4i) gives -5+10i.
    const double real = m_real * other.m_real - m_imaginary * other.m_imaginary;
    const double imaginary = m_real * other.m_imaginary + m_imaginary * other.m_real;
    m_real = real;
    m_imaginary = imaginary;
}

void Ckomplex::Divide(const Ckomplex& other)
{
    // Multiplies by the conjugate and divides by the squared modulus. For (1+2i)/(1+i): d = 2,
    // real = (2 + 1)/2 = 1.5, imaginary = (2 - 1)/2 = 0.5.
    const double d = other.m_real * other.m_real + other.m_imaginary * other.m_imaginary;
    const double real = (m_imaginary * other.m_imaginary + m_real * other.m_real) / d;
    const double imaginary = (m_imaginary * other.m_real - m_real * other.m_imaginary) / d;
    m_real = real;
    m_imaginary = imaginary;
}

BOOL Ckomplex::IsEqual(const Ckomplex& other) const
{
    return m_real == other.m_real && m_imaginary == other.m_imaginary;
}

double Ckomplex::GetAbs() const
{
    return std::sqrt(m_real * m_real + m_imaginary * m_imaginary);
}

double Ckomplex::GetArgument() const
{
    if (m_real != 0.0)
        return std::atan(m_imaginary / m_real);
    // Only reached when the real part is 0. Zero itself also lands here and gets 3pi/2.
    return m_imaginary > 0.0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
}

void Ckomplex::Normalize()
{
    const double abs = GetAbs();
    if (abs == 0.0)
        return;
    m_real /= abs;
    m_imaginary /= abs;
}
