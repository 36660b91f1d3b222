/*
 * Evaluates functions of one variable and their exact first derivatives. Sums and compositions
 * call the functions they hold, so one call walks down the whole tree to the polynomials and
 * arctangents at its leaves.
 */
#include "schema/CATSchema_MathFunction.hxx"

#include <cmath>

namespace tovan::internal {

double CATSchema_PolynomFunctionX::Value(double t) const
{
    double sum = 0.0;
    double power = 1.0;
    // Coefficients 1, 2, 3 at t = 2 give 1 + 4 + 12 = 17.
    for (const double coefficient : myCoefficients) {
        sum += coefficient * power;
        power *= t;
    }
    return sum;
}

double CATSchema_PolynomFunctionX::Derivative(double t) const
{
    double sum = 0.0;
    double power = 1.0;
    // Starts at 1 because the constant drops out: 1, 2, 3 at t = 2 give 2 + 12 = 14.
    for (std::size_t degree = 1; degree < myCoefficients.size(); ++degree) {
        sum += static_cast<double>(degree) * myCoefficients[degree] * power;
        power *= t;
    }
    return sum;
}

double CATSchema_ArctanCosFunctionX::Value(double t) const
{
    return myScale * std::atan(myAmplitude * std::cos(myFrequency * t + myPhase));
}

double CATSchema_ArctanCosFunctionX::Derivative(double t) const
{
    const double angle = myFrequency * t + myPhase;
    const double wave = myAmplitude * std::cos(angle);
    // The chain rule through atan, whose derivative is 1 / (1 + wave²); the divisor is at least 1.
    return -myScale * myAmplitude * myFrequency * std::sin(angle) / (1.0 + wave * wave);
}

double CATSchema_CombinationFunctionX::Value(double t) const
{
    double sum = 0.0;
    for (const Term& term : myTerms)
        sum += term.myCoefficient * term.myFunction->Value(t);
    return sum;
}

double CATSchema_CombinationFunctionX::Derivative(double t) const
{
    double sum = 0.0;
    for (const Term& term : myTerms)
        sum += term.myCoefficient * term.myFunction->Derivative(t);
    return sum;
}

double CATSchema_CompositionXbyXFunctionX::Value(double t) const
{
    return myOuter->Value(myInner->Value(t));
}

double CATSchema_CompositionXbyXFunctionX::Derivative(double t) const
{
    // The outer derivative is taken at the inner value, not at t.
    return myOuter->Derivative(myInner->Value(t)) * myInner->Derivative(t);
}

} // namespace tovan::internal
