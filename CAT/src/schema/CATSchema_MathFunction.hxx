/*
 * Declares functions of one real variable that can be nested into trees. Each kind gives its value
 * and its first derivative through the same two calls, so a sum or a composition need not know
 * what it holds. The holders own their parts, and destroying the root destroys the tree.
 */
#pragma once

#include <memory>
#include <vector>

namespace tovan::internal {

//! A function of one real variable.
class CATSchema_MathFunction
{
public:
    // Must be virtual, since sums and compositions delete their parts through this base.
    virtual ~CATSchema_MathFunction() = default;

    virtual double Value(double t) const = 0;
    virtual double Derivative(double t) const = 0;
};

class CATSchema_PolynomFunctionX final : public CATSchema_MathFunction
{
public:
    double Value(double t) const override;
    double Derivative(double t) const override;

    // The index is the power of t; an empty list is the zero function.
    std::vector<double> myCoefficients; //!< The constant comes first.
};

//! myScale * atan(myAmplitude * cos(myFrequency * t + myPhase))
class CATSchema_ArctanCosFunctionX final : public CATSchema_MathFunction
{
public:
    double Value(double t) const override;
    double Derivative(double t) const override;

    double myScale = 0.0;
    double myAmplitude = 0.0;
    double myFrequency = 0.0;
    double myPhase = 0.0;
};

//! A weighted sum of functions.
class CATSchema_CombinationFunctionX final : public CATSchema_MathFunction
{
public:
    // Can be moved but not copied, because it owns its function.
    struct Term
    {
        double myCoefficient = 0.0;
        std::unique_ptr<CATSchema_MathFunction> myFunction; //!< Never null.
    };

    double Value(double t) const override;
    double Derivative(double t) const override;

    // Without terms, both the value and the derivative are 0.
    std::vector<Term> myTerms;
};

//! myOuter(myInner(t)); neither is null.
class CATSchema_CompositionXbyXFunctionX final : public CATSchema_MathFunction
{
public:
    double Value(double t) const override;
    double Derivative(double t) const override;

    // Null after construction, so both functions must be set before the first evaluation.
    std::unique_ptr<CATSchema_MathFunction> myOuter;
    std::unique_ptr<CATSchema_MathFunction> myInner;
};

} // namespace tovan::internal
