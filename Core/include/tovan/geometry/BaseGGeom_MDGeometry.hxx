#pragma once

#include <tovan/geometry/BaseGGeom_ParametricTransformer.hxx>
#include <tovan/geometry/ModelData_Surface.hxx>

// The objects in which a generator keeps the curves and surfaces that were made of a document's entities.

namespace tovan {

struct TOVAN_CORE_API BaseGGeom_MDCurve : Standard_Transient
{
    explicit BaseGGeom_MDCurve(ModelData_Curve curve) : myCurve(std::move(curve)) {}

    const ModelData_Curve myCurve;
};

//! A curve on a surface, in the document's (u, v).
struct TOVAN_CORE_API BaseGGeom_MDPCurve : Standard_Transient
{
    explicit BaseGGeom_MDPCurve(ModelData_Curve2d curve) : myCurve2d(std::move(curve)) {}

    const ModelData_Curve2d myCurve2d;
};

struct TOVAN_CORE_API BaseGGeom_MDSurface : Standard_Transient
{
    explicit BaseGGeom_MDSurface(ModelData_Surface surface, const BaseGGeom_ParametricTransformer& transformer = {})
        : mySurface(std::move(surface)), myTransformer(transformer)
    {}

    //! The point at a document's (u, v).
    gp_Pnt Value(const gp_Pnt2d& parameters) const { return mySurface.Value(myTransformer.Transform(parameters)); }

    const ModelData_Surface mySurface;
    const BaseGGeom_ParametricTransformer myTransformer;
    int myUseCount = 0; //!< the faces that have taken the surface
};

} // namespace tovan
