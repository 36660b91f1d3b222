/*
 * Turns the tag byte in front of a record into a call of the reader for its kind. A table built at
 * compile time maps the known tags to instances of one function template, which hands over to the
 * reader of untagged records and so to the body reader that overloading selects. Bodies that hold
 * tagged records come back here, so nesting is handled by recursion.
 */
#include "CATBase/CATBase_Exception.hxx"
#include "tessellation/reading/CATRM_CGRDrivers.hxx"

namespace tovan::internal {
namespace {

using Driver = CATCGRSchema_Handle<> (*)(CATRM_CGRRecordCursor&, CATRM_CGRDriverContext&);

// Gives all kinds the same signature, with a handle to the base as result, so that they fit in one
// array.
template <typename Record>
CATCGRSchema_Handle<> ReadAs(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    return CATRM_ReadCGRRecord<Record>(cursor, context);
}

constexpr std::uint8_t DynamicTessellationTag = 0x67;

// There are 256 slots, one for each value of a byte, so a tag needs no range check. Slots not set
// here stay null.
constexpr auto DriversByTag = [] {
    std::array<Driver, UINT8_MAX + 1> drivers{};
    drivers[0x01] = ReadAs<CATCGRSchema_Face>;
    drivers[0x02] = ReadAs<CATCGRSchema_Edge3D>;
    drivers[0x03] = ReadAs<CATCGRSchema_Line3D>;
    drivers[0x05] = ReadAs<CATCGRSchema_Marker3D>;
    drivers[0x50] = ReadAs<CATCGRSchema_MeshGP>;
    drivers[0x52] = ReadAs<CATCGRSchema_Line3DGP>;
    drivers[0x54] = ReadAs<CATCGRSchema_Marker3DGP>;
    drivers[0x55] = ReadAs<CATCGRSchema_Fixed3DArrowGP>;
    drivers[0x56] = ReadAs<CATCGRSchema_FixedPlaneGP>;
    drivers[0x62] = ReadAs<CATCGRSchema_BagRep>;
    drivers[0x64] = ReadAs<CATCGRSchema_Custom3DRep>;
    drivers[0x65] = ReadAs<CATCGRSchema_Cylinder3DRep>;
    drivers[0x68] = ReadAs<CATCGRSchema_Line3DRep>;
    drivers[0x73] = ReadAs<CATCGRSchema_Point3DRep>;
    drivers[0x77] = ReadAs<CATCGRSchema_Fixed3D2ArrowGP>;
    drivers[0x78] = ReadAs<CATCGRSchema_MonoWireRep>;
    drivers[0x89] = ReadAs<CATCGRSchema_2DTo3DRep>;
    drivers[0x93] = ReadAs<CATCGRSchema_Semantic3DBagRep>;
    drivers[0x95] = ReadAs<CATCGRSchema_PolygonalRep>;
    drivers[0x9A] = ReadAs<CATCGRSchema_Filter3DBagRep>;
    drivers[0xA1] = ReadAs<CATCGRSchema_Axis3DSystemRep>;
    drivers[0xA3] = ReadAs<CATCGRSchema_BagRepWithToleranceScale>;
    drivers[0xB9] = ReadAs<CATCGRSchema_Vis3DFixedSizeNodeGroupRep>;
    return drivers;
}();

} // namespace

CATCGRSchema_Handle<> CATRM_CGRCreateEntity(CATRM_CGRRecordCursor& cursor, CATRM_CGRDriverContext& context)
{
    const std::uint8_t tag = cursor.ReadByte();
    // This tag has no slot, so it must be tested before the lookup, which would report it as
    // unknown.
    if (tag == DynamicTessellationTag)
        throw CATRM_DynamicTessellationException();
    if (!DriversByTag[tag])
        cursor.Fail("unknown record tag " + std::to_string(tag));
    return DriversByTag[tag](cursor, context);
}

} // namespace tovan::internal
