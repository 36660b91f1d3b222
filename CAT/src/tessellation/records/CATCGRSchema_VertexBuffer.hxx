#pragma once

#include "tessellation/records/CATCGRSchema_Entity.hxx"

namespace tovan::internal {

//! A sequence of triples in the compressed form in which it is stored: each triple has a code that says how it is
//! made from the next few values of the pool.
template <typename Value>
struct CATCGRSchema_PackedTriples
{
    std::size_t myCount = 0;
    std::vector<std::uint8_t> myCodes; //!< Several to a byte, the first in the lowest bits.
    std::vector<Value> myPool;
};

//! The vertices that faces and edges refer to by index. They stay packed until somebody asks for a mesh.
struct CATCGRSchema_VertexBuffer : CATCGRSchema_Kind<CATCGRSchema_VertexBuffer>
{
    static constexpr std::size_t PositionCodesPerByte = 4;
    static constexpr std::size_t NormalCodesPerByte = 2;

    //! Fewer than announced if the pool runs out.
    std::vector<CATCGRSchema_Point> Positions() const;

    //! There are often fewer normals than positions, or none.
    std::vector<CATCGRSchema_Vector> Normals() const;

    CATCGRSchema_PackedTriples<float> myPositions; //!< Codes of zero make the pool a plain list of coordinates.
    CATCGRSchema_PackedTriples<std::int16_t> myNormals;
};

} // namespace tovan::internal
