#pragma once

#include <tovan/base/Base_Progress.hxx>
#include <tovan/base/Base_UTF16String.hxx>
#include <tovan/mesh/X3DGeometry3D_IndexedFaceSet.hxx>
#include <tovan/model/ModelData_Appearance.hxx>
#include <tovan/model/ModelData_OnDemand.hxx>

namespace tovan {

//! A mesh that looks the same all over.
struct ModelData_PolyVertexSet
{
    X3DGeometry3D_IndexedFaceSet myFaceSet;
    ModelData_AppearanceHandle myAppearance;
    Base_UTF16String myName; //!< May be empty.
};

//! The meshes of a part.
class TOVAN_CORE_API ModelData_PolyRepresentation final
    : public ModelData_OnDemand<ModelData_PolyRepresentation, const Base_ProgressStatus&>
{
public:
    void Add(ModelData_PolyVertexSet shape);

    //! \param progress follows the providers, if this is the call that runs them
    const std::vector<ModelData_PolyVertexSet>& Shapes(const Base_ProgressStatus& progress = {});

private:
    std::vector<ModelData_PolyVertexSet> myShapes;
};

} // namespace tovan
