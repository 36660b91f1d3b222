#pragma once

#include "schema/CATSchema_Entity.hxx"
#include "schema/CATSchema_GeometryValues.hxx"

#include <optional>

namespace tovan::internal {

//! Stored as +1 and -1.
enum class CATSchema_Sense : std::uint8_t
{
    Positive,
    Negative
};

struct CATSchema_Box
{
    float myXMin = 0.0f;
    float myXMax = 0.0f;
    float myYMin = 0.0f;
    float myYMax = 0.0f;
    float myZMin = 0.0f;
    float myZMax = 0.0f;
};

//! The box of a loop in the parameters of its face's surface.
struct CATSchema_LoopUVBox
{
    CATSchema_SurfaceParameter myLowCorner;
    CATSchema_SurfaceParameter myHighCorner;
};

struct CATSchema_WireEdgeSenses
{
    CATSchema_Sense myInWire = CATSchema_Sense::Positive;
    CATSchema_Sense myOnCurve = CATSchema_Sense::Positive;
};

class CATSchema_Topology : public CATSchema_Entity
{};

//! Links lumps, shells, wires or vertices in volume.
class CATSchema_Body final : public CATSchema_Tagged<CATSchema_Body, CATSchema_Topology>
{
public:
    std::optional<CATSchema_Box> myBox;
};

//! Links its volume first.
class CATSchema_Lump final : public CATSchema_Tagged<CATSchema_Lump, CATSchema_Topology>
{};

//! Links its shells.
class CATSchema_Volume final : public CATSchema_Tagged<CATSchema_Volume, CATSchema_Topology>
{};

//! Links its faces.
class CATSchema_Shell final : public CATSchema_Tagged<CATSchema_Shell, CATSchema_Topology>
{
public:
    std::vector<CATSchema_Sense> mySenses; //!< Entry i belongs to link i.
};

//! Links its surface and its loops.
class CATSchema_Face final : public CATSchema_Tagged<CATSchema_Face, CATSchema_Topology>
{
public:
    CATSchema_Sense mySense = CATSchema_Sense::Positive; //!< Against its surface.
};

//! Links its edges, a pcurve for each of them, and last its surface.
class CATSchema_Loop final : public CATSchema_Tagged<CATSchema_Loop, CATSchema_Topology>
{
public:
    std::vector<CATSchema_Sense> myEdgeSenses; //!< Entry k belongs to the k-th linked edge.
    std::optional<CATSchema_LoopUVBox> myUVBox;
};

//! Links its edge curve (except in release 21), and a vertex and a point on that curve for its start and its end.
class CATSchema_Edge final : public CATSchema_Tagged<CATSchema_Edge, CATSchema_Topology>
{};

//! Links its macro point.
class CATSchema_Vertex final : public CATSchema_Tagged<CATSchema_Vertex, CATSchema_Topology>
{};

//! Links edges that belong to no face.
class CATSchema_Wire final : public CATSchema_Tagged<CATSchema_Wire, CATSchema_Topology>
{
public:
    std::vector<CATSchema_WireEdgeSenses> myEdgeSenses; //!< Entry k belongs to the k-th linked edge.
};

//! Links a vertex that belongs to no edge.
class CATSchema_VertexInVolume final : public CATSchema_Tagged<CATSchema_VertexInVolume, CATSchema_Topology>
{};

//! Whether the entity links at least two lumps and nothing else; a reference to a record that is not read counts as
//! something else.
bool CATSchema_HasSeveralLumps(const CATSchema_Entity& entity);

} // namespace tovan::internal
