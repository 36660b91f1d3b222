#include "Fit.hxx"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gtest/gtest.h>

#include <cmath>

namespace tovan::inspect {
namespace {

//! A unit cube, and a mesh of one triangle whose last vertex is the one to measure.
struct Case
{
    const char* myWhat;
    gp_XYZ myVertex;
    double myDistance;
};

class Fit : public testing::Test
{
protected:
    void SetUp() override
    {
        myBodies.Add(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape());
        myBodies.Attributes(myBodies.Bodies().front()).myName = Base_UTF16String("PartBody");
    }

    static void AddMesh(ModelData_PolyRepresentation& meshes, const gp_XYZ& vertex, const char* name = "")
    {
        X3DGeometry3D_IndexedFaceSet faceSet;
        faceSet.myCoordinates = {gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 0.0, 0.0), vertex};
        faceSet.myTriangles = {{0, 1, 2}};
        meshes.Add({faceSet, nullptr, Base_UTF16String(name)});
    }

    ModelData_BRepRepresentation myBodies;
    ModelData_PolyRepresentation myMeshes;
};

TEST_F(Fit, MeasuresTheVertexFarthestFromTheFaces)
{
    const Case cases[] = {
        {"on a face", gp_XYZ(0.5, 0.5, 1.0), 0.0},
        {"above a face", gp_XYZ(0.5, 0.5, 1.25), 0.25},
        {"inside the solid", gp_XYZ(0.5, 0.5, 0.75), 0.25},
        {"beside an edge, off both its faces", gp_XYZ(1.3, 0.5, 1.4), 0.5},
        {"beyond a corner", gp_XYZ(1.3, 1.4, 1.0), 0.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.myWhat);
        ModelData_PolyRepresentation meshes;
        AddMesh(meshes, test.myVertex);
        EXPECT_NEAR(FarthestMeshVertex(myBodies, meshes), test.myDistance, 1e-7);
    }
}

TEST_F(Fit, LeavesOutTheMeshesOfBodiesThatWereNotConverted)
{
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 1.0), "PartBody");
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 9.0), "Body.2");
    EXPECT_NEAR(FarthestMeshVertex(myBodies, myMeshes), 0.0, 1e-7);
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 3.0));
    EXPECT_NEAR(FarthestMeshVertex(myBodies, myMeshes), 2.0, 1e-7);
}

TEST_F(Fit, FindsTheVerticesOfAFaceOnASurfaceThatPassesTwiceThroughThem)
{
    // A revolved ellipse centred on its axis: (u, v) and (u + pi, 2 pi - v) are the same point.
    const gp_Ax2 plane(gp::Origin(), gp::DZ(), gp::DX());
    const Handle(Geom_Surface) spheroid = new Geom_SurfaceOfRevolution(new Geom_Ellipse(plane, 45.0, 15.0), gp::OX());
    const double quarter = M_PI / 2.0;
    ModelData_BRepRepresentation bodies;
    bodies.Add(BRepBuilderAPI_MakeFace(spheroid, 0.5, 0.5 + 2.0 * quarter, 3.0 * quarter, 4.0 * quarter, 1e-7).Face());
    X3DGeometry3D_IndexedFaceSet faceSet;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 6; ++j)
            faceSet.myCoordinates.push_back(spheroid->Value(0.6 + 0.25 * i, 3.0 * quarter + 0.1 + 0.25 * j).XYZ());
    }
    for (unsigned index = 2; index < faceSet.myCoordinates.size(); ++index)
        faceSet.myTriangles.push_back({index - 2, index - 1, index});
    ModelData_PolyRepresentation meshes;
    meshes.Add({faceSet, nullptr, Base_UTF16String()});
    EXPECT_NEAR(FarthestMeshVertex(bodies, meshes), 0.0, 1e-6);
}

TEST_F(Fit, FindsNoFaceForAMeshOfAPartWithoutFaces)
{
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 1.0));
    ModelData_BRepRepresentation empty;
    EXPECT_TRUE(std::isinf(FarthestMeshVertex(empty, myMeshes)));
}

TEST_F(Fit, MeshesEveryFaceOfAGoodSolid)
{
    EXPECT_EQ(CountUnmeshedFaces(myBodies), 0U);
}

} // namespace
} // namespace tovan::inspect
