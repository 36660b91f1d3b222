#pragma once

#include <tovan/model/ModelData_SceneGraph.hxx>

#include <ostream>
#include <set>
#include <unordered_set>

namespace tovan::inspect {

struct MeshMeasures
{
    void Add(const MeshMeasures& other, const ModelData_Transformation& placement);

    //! The centre of area; the origin when there is no area.
    gp_XYZ Centre() const { return myArea > 0.0 ? myMoment / myArea : gp_XYZ(); }

    std::uint64_t myTriangles = 0;
    double myArea = 0.0;
    gp_XYZ myMoment; //!< The sum of the triangles' centres, each weighted with its area.
};

struct BodyMeasures
{
    void Add(const BodyMeasures& other, const ModelData_Transformation& placement);

    std::uint64_t mySolids = 0;
    std::uint64_t myFaces = 0;
    std::uint64_t myInvalid = 0; //!< bodies that are not valid
    double myTolerance = 0.0;    //!< of the edges, mm
    double myVolume = 0.0;
    double myArea = 0.0;
};

//! How closely the B-rep of a part follows the mesh that the document stores of it.
struct FitMeasures
{
    void Add(const FitMeasures& other, const ModelData_Transformation& placement);

    double myMeshOff = 0.0;       //!< The largest distance of a vertex of the stored mesh from the faces, mm.
    std::uint64_t myUnmeshed = 0; //!< Faces to which meshing gives no triangle.
};

//! The figures of an element that count once for each time it is placed.
struct Measures
{
    void Add(const Measures& other, const ModelData_Transformation& placement);

    std::uint64_t myPlacedParts = 0;
    BodyMeasures myBodies;
    MeshMeasures myMeshes;
    FitMeasures myFit;
    std::uint64_t myAnnotations = 0; //!< Records of the PMI tables.
};

//! The figures of the report's last line.
struct Totals
{
    Measures myMeasures;
    std::unordered_set<Base_UTF16String, Base_UTF16StringHash> myMissingFiles;
    std::set<ModelData_Color> myBRepColors;
    std::set<ModelData_Color> myMeshColors;
    std::uint64_t myFailures = 0; //!< messages logged while bodies were made
    double myReadSeconds = 0.0;
    double myBRepSeconds = 0.0;
};

std::ostream& operator<<(std::ostream& out, const Totals& totals);

} // namespace tovan::inspect
