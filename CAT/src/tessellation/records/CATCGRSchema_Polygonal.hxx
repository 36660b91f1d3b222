#pragma once

#include "tessellation/records/CATCGRSchema_Attributes.hxx"
#include "tessellation/records/CATCGRSchema_VertexBuffer.hxx"

namespace tovan::internal {

//! Indices into a vertex buffer; none where there are no vertices to refer to. They are not checked against it.
using CATCGRSchema_Indices = std::vector<std::uint32_t>;

//! The triangles of one face of a body.
struct CATCGRSchema_Face : CATCGRSchema_Kind<CATCGRSchema_Face>
{
    //! The corners of the single triangles, then of each strip, then of each fan. The counts may claim more.
    CATCGRSchema_Indices myIndices;
    std::uint32_t myTriangleCount = 0;
    std::vector<std::uint32_t> myStripLengths;
    std::vector<std::uint32_t> myFanLengths;
    std::optional<CATCGRSchema_Vector> myNormal; //!< Of a planar face.
    std::optional<CATCGRSchema_SurfaceAttributes> mySurfaceAttributes;
};

struct CATCGRSchema_Edge3D : CATCGRSchema_Kind<CATCGRSchema_Edge3D>
{
    CATCGRSchema_Indices myIndices;
};

//! Faces, edges, lines or markers of a polygonal representation.
struct CATCGRSchema_PrimitiveSet : CATCGRSchema_Entity
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myChildren, visitor); }

    CATCGRSchema_List<> myChildren;
};

//! Primitives that all look the same.
struct CATCGRSchema_SimplePrimitiveSet : CATCGRSchema_Kind<CATCGRSchema_SimplePrimitiveSet, CATCGRSchema_PrimitiveSet>
{
    CATCGRSchema_GraphicAttributeSet myAttributes;
};

struct CATCGRSchema_ExtendedPrimitiveSet
    : CATCGRSchema_Kind<CATCGRSchema_ExtendedPrimitiveSet, CATCGRSchema_PrimitiveSet>
{
    std::vector<CATCGRSchema_GraphicAttributeSet> myChildAttributes; //!< One for each child.
};

//! Faces that carry their own surface attributes.
struct CATCGRSchema_Faces : CATCGRSchema_Kind<CATCGRSchema_Faces, CATCGRSchema_PrimitiveSet>
{};

//! A coarser mesh of a whole polygonal representation.
struct CATCGRSchema_PolygonalLOD : CATCGRSchema_Kind<CATCGRSchema_PolygonalLOD>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myFaceSets, visitor); }

    double myLevelValue = 1.0;
    CATCGRSchema_List<CATCGRSchema_Faces> myFaceSets;
};

//! The mesh of a body, or of a share of it.
struct CATCGRSchema_PolygonalRep : CATCGRSchema_Kind<CATCGRSchema_PolygonalRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override
    {
        PassTo(myVertexBuffer, visitor);
        PassTo(myPrimitiveSets, visitor);
        PassTo(myLODs, visitor);
    }

    CATCGRSchema_BagRepBase myHeader;
    CATCGRSchema_Handle<CATCGRSchema_VertexBuffer> myVertexBuffer; //!< May be empty.
    CATCGRSchema_List<CATCGRSchema_PrimitiveSet> myPrimitiveSets;
    CATCGRSchema_List<CATCGRSchema_PolygonalLOD> myLODs;
};

//! Triangles with vertices of their own. Nothing of them is kept, because they nearly always double a body that has
//! a polygonal representation.
struct CATCGRSchema_MeshGP : CATCGRSchema_Kind<CATCGRSchema_MeshGP>
{};

} // namespace tovan::internal
