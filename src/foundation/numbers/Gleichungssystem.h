#pragma once
// A system of n linear equations in n unknowns, solved by Gaussian elimination and back substitution.
// Rows and columns count from 1; column n + 1 holds the right-hand side. Fill the coefficients, call
// Eliminate and then BackSubstitute, and read the solution when both returned TRUE.

#include <vector>

#include "platform/Object.h"

class CGleichungssystem : public CObject
{
public:
    explicit CGleichungssystem(int n);

    virtual double GetCoefficient(int row, int column) const;
    virtual void SetCoefficient(int row, int column, double value);
    virtual double GetRightSide(int row) const;
    virtual void SetRightSide(int row, double value);
    virtual double GetSolution(int i) const;
    virtual void SetSolution(int i, double value);
    virtual int GetSize() const { return m_n; }
    // Changes only the number of unknowns; the arrays keep their size.
    virtual void SetSize(int n) { m_n = n; }

    // Brings the matrix to upper triangular form; FALSE when a pivot is 0 (the system is singular).
    virtual BOOL Eliminate();
    // Solves the triangular system; FALSE when a diagonal element is 0.
    virtual BOOL BackSubstitute();

private:
    double& At(int row, int column);
    const double& At(int row, int column) const;

    std::vector<double> m_matrix;  // n rows of n + 1 elements, row after row
    int m_n;
    std::vector<double> m_solution;
};
