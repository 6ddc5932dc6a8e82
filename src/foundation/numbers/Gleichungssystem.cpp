/*
 * Solves an n-by-n linear system held as one flat augmented matrix of n rows and n + 1 columns.
 * Eliminate works in place with row swaps to reach upper triangular form. BackSubstitute then
 * fills the solution vector from the last row up, reading each row's right side from column n + 1.
 * Every element access goes through At, which maps the 1-based row and column to a flat index and
 * throws for any index outside the vector.
 */
#include "foundation/numbers/Gleichungssystem.h"

#include <cmath>
#include <utility>

#include "foundation/containers/InvalidArgException.h"

namespace
{
// The index arrives as long long, so the row arithmetic in At cannot overflow int. A negative
// index, or one at or past the end, throws instead of reading outside the vector.
template <typename Vector>
auto& CheckedElement(Vector& items, long long index)
{
    if (index < 0 || index >= static_cast<long long>(items.size()))
        ThrowInvalidArgException();
    return items[static_cast<std::size_t>(index)];
}
}  // namespace

// When n is 0 or negative, both vectors are empty, so every later access throws.
CGleichungssystem::CGleichungssystem(int n)
    : m_matrix(n > 0 ? static_cast<std::size_t>(n) * (n + 1) : 0, 0.0),
      m_n(n),
      m_solution(n > 0 ? static_cast<std::size_t>(n) : 0, 0.0)
{
}

double& CGleichungssystem::At(int row, int column)
{
    // Row r, column c lies at (n + 1)(r - 1) + (c - 1). With n = 3, row 2 column 4 (its right
    // side) is element 4 + 3 = 7.
    return CheckedElement(m_matrix, static_cast<long long>(m_n + 1) * (row - 1) + (column - 1));
}

const double& CGleichungssystem::At(int row, int column) const
{
    return CheckedElement(m_matrix, static_cast<long long>(m_n + 1) * (row - 1) + (column - 1));
}

double CGleichungssystem::GetCoefficient(int row, int column) const
{
    return At(row, column);
}

void CGleichungssystem::SetCoefficient(int row, int column, double value)
{
    At(row, column) = value;
}

double CGleichungssystem::GetRightSide(int row) const
{
    return At(row, m_n + 1);
}

void CGleichungssystem::SetRightSide(int row, double value)
{
    At(row, m_n + 1) = value;
}

double CGleichungssystem::GetSolution(int i) const
{
    return CheckedElement(m_solution, static_cast<long long>(i) - 1);
}

void CGleichungssystem::SetSolution(int i, double value)
{
    CheckedElement(m_solution, static_cast<long long>(i) - 1) = value;
}

BOOL CGleichungssystem::Eliminate()
{
    const int n = m_n;
    // i stops at n - 1 because nothing lies below the last diagonal element. A zero there is only
    // caught by BackSubstitute.
    for (int i = 1; i < n; ++i)
    {
        // Partial pivoting: the largest element of column i at or below the diagonal. Looking at a single
        // neighbour only could bring a zero onto the diagonal and fail on a solvable system.
        int pivot = i;
        for (int r = i + 1; r <= n; ++r)
        {
            if (std::fabs(At(r, i)) > std::fabs(At(pivot, i)))
                pivot = r;
        }
        if (pivot != i)
        {
            for (int c = i; c <= n + 1; ++c)
                std::swap(At(i, c), At(pivot, c));
        }
        for (int j = i + 1; j <= n; ++j)
        {
            // Running k downwards leaves a(j, i), the multiplier's numerator, untouched until the last step.
            for (int k = n + 1; k >= i; --k)
            {
                // A zero pivot after the row swap means every element of column i from row i down
                // is zero, so no multiplier exists.
                if (At(i, i) == 0.0)
                    return FALSE;
                // Row j loses a(j,i)/a(i,i) times row i. With a(i,i) = 2 and a(j,i) = 4, it loses
                // twice row i, and a(j,i) becomes 0 at k = i.
                At(j, k) -= At(j, i) * At(i, k) / At(i, i);
            }
        }
    }
    return TRUE;
}

BOOL CGleichungssystem::BackSubstitute()
{
    const int n = m_n;
    for (int r = n; r >= 1; --r)
    {
        double sum = 0.0;
        // Uses solutions of the later rows only; these are already set because r runs downwards.
        for (int c = r + 1; c <= n; ++c)
            sum += At(r, c) * GetSolution(c);
        if (At(r, r) == 0.0)
            return FALSE;
        SetSolution(r, (At(r, n + 1) - sum) / At(r, r));
    }
    return TRUE;
}
