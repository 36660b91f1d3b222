#pragma once

#include "schema/CATSchema_Entity.hxx"

namespace tovan::internal {

//! A value that varies along a curve, such as the radius of a fillet. No geometry is made from a law.
class CATSchema_Law : public CATSchema_Entity
{
public:
    std::vector<double> myParameters;
};

class CATSchema_ConstantLaw final : public CATSchema_Tagged<CATSchema_ConstantLaw, CATSchema_Law>
{
public:
    std::array<double, 2> myValues{};
};

class CATSchema_LinearLaw final : public CATSchema_Tagged<CATSchema_LinearLaw, CATSchema_Law>
{
public:
    std::array<double, 3> myValues{};
};

//! Each list has one value for each parameter.
class CATSchema_SplineLaw final : public CATSchema_Tagged<CATSchema_SplineLaw, CATSchema_Law>
{
public:
    std::vector<double> myFirstValues;
    std::vector<double> mySecondValues;
    std::vector<double> myThirdValues;
};

} // namespace tovan::internal
