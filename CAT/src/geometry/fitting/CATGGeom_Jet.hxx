/*
 * Carries derivatives through arithmetic, so that callers compose formulas from jets. T can be a
 * number, a vector or a jet itself, which gives mixed derivatives in two directions.
 */
#pragma once

#include <cmath>

namespace tovan::internal {

//! A function at one parameter: its value and its first two derivatives. The operations follow the rules of
//! differentiation, so a formula written for values gives the derivatives as well.
template <typename T>
struct CATGGeom_Jet
{
    T myValue;
    T myFirst;
    T mySecond;

    friend CATGGeom_Jet operator+(const CATGGeom_Jet& left, const CATGGeom_Jet& right)
    {
        return {left.myValue + right.myValue, left.myFirst + right.myFirst, left.mySecond + right.mySecond};
    }

    // Built from the sum and the scaling, so a nested jet needs no minus of its own here.
    friend CATGGeom_Jet operator-(const CATGGeom_Jet& left, const CATGGeom_Jet& right) { return left + -1.0 * right; }

    friend CATGGeom_Jet operator*(double constant, const CATGGeom_Jet& jet)
    {
        return {constant * jet.myValue, constant * jet.myFirst, constant * jet.mySecond};
    }
};

template <typename T>
CATGGeom_Jet<T> operator*(const CATGGeom_Jet<double>& factor, const CATGGeom_Jet<T>& jet)
{
    // For t^2 and t^3 at t = 1, the jets (1, 2, 2) and (1, 3, 6) give (1, 5, 20), the jet of t^5.
    return {factor.myValue * jet.myValue, factor.myValue * jet.myFirst + factor.myFirst * jet.myValue,
            factor.myValue * jet.mySecond + 2 * factor.myFirst * jet.myFirst + factor.mySecond * jet.myValue};
}

template <typename T>
CATGGeom_Jet<T> operator/(const CATGGeom_Jet<T>& jet, const CATGGeom_Jet<double>& divisor)
{
    // Solves jet = quotient * divisor order by order: each derivative needs the lower ones, and
    // the divisor's value must not be 0.
    const T value = jet.myValue / divisor.myValue;
    const T first = (jet.myFirst - divisor.myFirst * value) / divisor.myValue;
    return {value, first, (jet.mySecond - 2 * divisor.myFirst * first - divisor.mySecond * value) / divisor.myValue};
}

inline CATGGeom_Jet<double> CATGGeom_Cos(const CATGGeom_Jet<double>& angle)
{
    const double cosine = std::cos(angle.myValue);
    const double sine = std::sin(angle.myValue);
    return {cosine, -sine * angle.myFirst, -sine * angle.mySecond - cosine * angle.myFirst * angle.myFirst};
}

} // namespace tovan::internal
