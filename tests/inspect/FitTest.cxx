/*
 * Checks FarthestMeshVertex, the greatest distance from the vertices of the meshes to the faces of
 * the bodies, and CountUnmeshedFaces. The fixture holds a unit cube named "PartBody", and AddMesh
 * adds a triangle with one free vertex, so the expected distance can be worked out by hand. Curved
 * surfaces are tested with points computed from the surfaces themselves, which must come out at
 * distance zero.
 */
#include "Fit.hxx"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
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
        // The first two vertices are corners of the cube, at distance 0, so the third alone
        // decides the result.
        faceSet.myCoordinates = {gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 0.0, 0.0), vertex};
        faceSet.myTriangles = {{0, 1, 2}};
        meshes.Add({faceSet, nullptr, Base_UTF16String(name)});
    }

    ModelData_BRepRepresentation myBodies;
    ModelData_PolyRepresentation myMeshes;
};

TEST_F(Fit, MeasuresTheVertexFarthestFromTheFaces)
{
    // Distances are to the faces, not to the solid, so a point inside counts too: z = 0.75 is 0.25
    // below the top. Beside the edge, the point is off by 0.3 in x and 0.4 in z, and sqrt(0.09 +
    // 0.16) = 0.5. Beyond the corner the same offsets are in x and y.
    const Case cases[] = {
        {"on a face", gp_XYZ(0.5, 0.5, 1.0), 0.0},
        {"above a face", gp_XYZ(0.5, 0.5, 1.25), 0.25},
        {"inside the solid", gp_XYZ(0.5, 0.5, 0.75), 0.25},
        {"beside an edge, off both its faces", gp_XYZ(1.3, 0.5, 1.4), 0.5},
        {"beyond a corner", gp_XYZ(1.3, 1.4, 1.0), 0.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.myWhat);
        // A fresh set for each case, since the result is a maximum and a far vertex of an earlier
        // case would hide the later ones.
        ModelData_PolyRepresentation meshes;
        AddMesh(meshes, test.myVertex);
        EXPECT_NEAR(FarthestMeshVertex(myBodies, meshes), test.myDistance, 1e-7);
    }
}

TEST_F(Fit, LeavesOutTheMeshesOfBodiesThatWereNotConverted)
{
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 1.0), "PartBody");
    // If this mesh counted, the result would be 9 - 1 = 8. No body is called "Body.2", so it is
    // left out.
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 9.0), "Body.2");
    EXPECT_NEAR(FarthestMeshVertex(myBodies, myMeshes), 0.0, 1e-7);
    // A mesh added without a name does count: its vertex is 3 - 1 = 2 above the top face.
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 3.0));
    EXPECT_NEAR(FarthestMeshVertex(myBodies, myMeshes), 2.0, 1e-7);
}

//! A face over a (u, v) rectangle of its surface, and a mesh of points inside it.
struct CurvedCase
{
    const char* myWhat;
    Handle(Geom_Surface) mySurface;
    double myUMin, myUMax, myVMin, myVMax;
};

TEST_F(Fit, FindsTheVerticesOfCurvedFacesOnThem)
{
    const double quarter = M_PI / 2.0;
    const gp_Ax2 plane(gp::Origin(), gp::DZ(), gp::DX());
    const gp_Ax3 downwards(gp_Pnt(0.0, 0.0, 148.5), -gp::DZ(), -gp::DX());
    // In the second case the torus crosses itself. With v in [-pi/2, pi/2] the distance from the
    // axis, 0.001 + 6.5 cos v, stays positive, which keeps the face on the outer sheet.
    const CurvedCase cases[] = {
        {"a revolved ellipse centred on its axis, where (u, v) and (u + pi, 2 pi - v) are the same point",
         new Geom_SurfaceOfRevolution(new Geom_Ellipse(plane, 45.0, 15.0), gp::OX()), 0.5, 0.5 + 2.0 * quarter,
         3.0 * quarter, 4.0 * quarter},
        {"a torus whose minor radius is the larger", new Geom_ToroidalSurface(gp_Ax3(plane), 0.001, 6.5), 0.0,
         2.0 * quarter, -quarter, quarter},
        {"a quarter of a torus below its major circle", new Geom_ToroidalSurface(downwards, 3.0, 1.5), 0.0, quarter,
         -quarter, 0.0},
    };
    for (const CurvedCase& test : cases) {
        SCOPED_TRACE(test.myWhat);
        // As converted faces are: bounded by their edges, not by the ranges of their surfaces.
        TopoDS_Face face =
            BRepBuilderAPI_MakeFace(test.mySurface, test.myUMin, test.myUMax, test.myVMin, test.myVMax, 1e-7).Face();
        BRep_Builder().NaturalRestriction(face, false);
        ModelData_BRepRepresentation bodies;
        bodies.Add(face);
        X3DGeometry3D_IndexedFaceSet faceSet;
        // Running from 1 to 9 tenths keeps the 81 points strictly inside the rectangle, away from
        // the edges of the face.
        for (int i = 1; i < 10; ++i) {
            for (int j = 1; j < 10; ++j) {
                const double u = test.myUMin + (test.myUMax - test.myUMin) * i / 10.0;
                const double v = test.myVMin + (test.myVMax - test.myVMin) * j / 10.0;
                faceSet.myCoordinates.push_back(test.mySurface->Value(u, v).XYZ());
            }
        }
        // Overlapping triples give 79 triangles that together use each point. Starting at 2 keeps
        // the unsigned index - 2 from wrapping round.
        for (unsigned index = 2; index < faceSet.myCoordinates.size(); ++index)
            faceSet.myTriangles.push_back({index - 2, index - 1, index});
        ModelData_PolyRepresentation meshes;
        meshes.Add({faceSet, nullptr, Base_UTF16String()});
        EXPECT_NEAR(FarthestMeshVertex(bodies, meshes), 0.0, 1e-6);
    }
}

TEST_F(Fit, FindsNoFaceForAMeshOfAPartWithoutFaces)
{
    AddMesh(myMeshes, gp_XYZ(0.5, 0.5, 1.0));
    ModelData_BRepRepresentation empty;
    // With no face to measure against the result is infinite, so it cannot be mistaken for a
    // perfect fit.
    EXPECT_TRUE(std::isinf(FarthestMeshVertex(empty, myMeshes)));
}

TEST_F(Fit, MeshesEveryFaceOfAGoodSolid)
{
    EXPECT_EQ(CountUnmeshedFaces(myBodies), 0U);
}

} // namespace
} // namespace tovan::inspect
