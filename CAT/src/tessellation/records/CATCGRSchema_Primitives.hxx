#pragma once

#include "tessellation/records/CATCGRSchema_Entity.hxx"

namespace tovan::internal {

//! A polyline in a primitive set.
struct CATCGRSchema_Line3D : CATCGRSchema_Kind<CATCGRSchema_Line3D>
{
    std::vector<CATCGRSchema_Point> myPoints;
};

//! A polyline that stands on its own, as all graphic primitives (GP) do.
struct CATCGRSchema_Line3DGP : CATCGRSchema_Kind<CATCGRSchema_Line3DGP>
{
    std::vector<CATCGRSchema_Point> myPoints;
};

struct CATCGRSchema_Marker3D : CATCGRSchema_Kind<CATCGRSchema_Marker3D>
{
    CATCGRSchema_Point myPoint{};
};

struct CATCGRSchema_Marker3DGP : CATCGRSchema_Kind<CATCGRSchema_Marker3DGP, CATCGRSchema_Marker3D>
{};

// Arrows and planes are symbols of a fixed size on the screen; nothing of them is kept.

struct CATCGRSchema_Fixed3DArrowGP : CATCGRSchema_Kind<CATCGRSchema_Fixed3DArrowGP>
{};

struct CATCGRSchema_Fixed3D2ArrowGP : CATCGRSchema_Kind<CATCGRSchema_Fixed3D2ArrowGP, CATCGRSchema_Fixed3DArrowGP>
{};

struct CATCGRSchema_FixedPlaneGP : CATCGRSchema_Kind<CATCGRSchema_FixedPlaneGP>
{};

//! One level of detail of a cylinder whose base circle is centred on the origin.
struct CATCGRSchema_CylinderGP3D
{
    std::uint32_t myParameter = 0;
    CATCGRSchema_Vector myAxis{}; //!< From the centre of the base circle to that of the end circle.
    CATCGRSchema_Vector myVector2{};
    CATCGRSchema_Vector myVector3{};
    std::vector<CATCGRSchema_Point> myCirclePoints; //!< On the base circle.
};

} // namespace tovan::internal
