#pragma once

#include "tessellation/records/CATCGRSchema_Attributes.hxx"
#include "tessellation/records/CATCGRSchema_Primitives.hxx"

namespace tovan::internal {

//! Indexed by row, then column. The first three rows are an affine map, and the last element is a scale factor.
using CATCGRSchema_Matrix = std::array<std::array<float, 4>, 4>;

//! A group of records under one placement.
struct CATCGRSchema_BagRep : CATCGRSchema_Kind<CATCGRSchema_BagRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myChildren, visitor); }

    CATCGRSchema_BagRepBase myHeader;
    std::optional<CATCGRSchema_Matrix> myTransformation;
    CATCGRSchema_List<> myChildren; //!< An entry is empty where the stream refers to something that is no record.
};

struct CATCGRSchema_BagRepWithToleranceScale
    : CATCGRSchema_Kind<CATCGRSchema_BagRepWithToleranceScale, CATCGRSchema_BagRep>
{
    float myToleranceScale = 1e-7f;
};

struct CATCGRSchema_Filter3DBagRep : CATCGRSchema_Kind<CATCGRSchema_Filter3DBagRep, CATCGRSchema_BagRep>
{};

struct CATCGRSchema_Semantic3DBagRep : CATCGRSchema_Kind<CATCGRSchema_Semantic3DBagRep, CATCGRSchema_BagRep>
{};

struct CATCGRSchema_Vis3DFixedSizeNodeGroupRep
    : CATCGRSchema_Kind<CATCGRSchema_Vis3DFixedSizeNodeGroupRep, CATCGRSchema_BagRep>
{
    std::optional<CATCGRSchema_Point> myFixedPoint;
    float myFixedSize = 0.0f;
};

//! Graphic primitives of any kinds, each with attributes of its own.
struct CATCGRSchema_Custom3DRep : CATCGRSchema_Kind<CATCGRSchema_Custom3DRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myChildren, visitor); }

    CATCGRSchema_BagRepBase myHeader;
    CATCGRSchema_List<> myChildren;
    std::vector<CATCGRSchema_GraphicAttributeSet> myChildAttributes; //!< One for each child.
};

struct CATCGRSchema_Axis3DSystemRep : CATCGRSchema_Kind<CATCGRSchema_Axis3DSystemRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myRep, visitor); }

    CATCGRSchema_Handle<CATCGRSchema_Custom3DRep> myRep;
};

struct CATCGRSchema_Cylinder3DRep : CATCGRSchema_Kind<CATCGRSchema_Cylinder3DRep>
{
    CATCGRSchema_BagRepBase myHeader;
    std::vector<CATCGRSchema_CylinderGP3D> myCylinders;
};

//! The edges and the vertices of a wire body.
struct CATCGRSchema_MonoWireRep : CATCGRSchema_Kind<CATCGRSchema_MonoWireRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override
    {
        PassTo(myEdges, visitor);
        PassTo(myMarkers, visitor);
    }

    CATCGRSchema_BagRepBase myHeader;
    CATCGRSchema_List<CATCGRSchema_Line3DGP> myEdges;
    std::vector<CATCGRSchema_GraphicAttributeSet> myEdgeAttributes; //!< One for each edge.
    CATCGRSchema_List<CATCGRSchema_Marker3DGP> myMarkers;
};

struct CATCGRSchema_Line3DRep : CATCGRSchema_Kind<CATCGRSchema_Line3DRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myLine, visitor); }

    CATCGRSchema_Handle<CATCGRSchema_Line3DGP> myLine;
};

struct CATCGRSchema_Point3DRep : CATCGRSchema_Kind<CATCGRSchema_Point3DRep>
{
    void AcceptChildren(CATBase_CGREntityVisitor& visitor) const override { PassTo(myMarker, visitor); }

    CATCGRSchema_Handle<CATCGRSchema_Marker3DGP> myMarker;
};

//! A drawing placed in space; nothing of it is kept.
struct CATCGRSchema_2DTo3DRep : CATCGRSchema_Kind<CATCGRSchema_2DTo3DRep>
{};

} // namespace tovan::internal
