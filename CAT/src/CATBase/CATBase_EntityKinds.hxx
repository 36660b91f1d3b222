/*
 * Keeps one ordered compile-time list of the solid-modeller entity classes, each with the type
 * number and link count of its records, from which other code derives whatever must cover them
 * all. Apply hands the classes to a variadic template, which is how the visitor bases get a Visit
 * for each kind. IndexOf turns a class into its position in the list, MakeTable fills an array in
 * that same order, and MaskOf uses the position as a bit number, so the three always agree with
 * each other. The entity classes are only declared here, which keeps the list free of their
 * headers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace tovan::internal {

//! The link count of a kind whose records each state their own.
constexpr int CATBase_AnyCount = -1;

//! A kind of entity, the type number of its records, and the number of references that they hold.
template <typename Class, std::uint16_t Type, int Count>
struct CATBase_KindRow
{
    using Entity = Class;
    // These numbers have gaps (14 is followed by 100), so they do not serve as array indices or
    // bit numbers; IndexOf gives the dense position instead.
    static constexpr std::uint16_t RecordType = Type;
    // CATBase_AnyCount (-1) means that the count differs from record to record, so test for it
    // before using this as a size.
    static constexpr int LinkCount = Count;
};

// The order of the rows fixes the index of each kind. Inserting a row shifts the indices and mask
// bits of the rows after it, so those values should be derived again and not stored or written out
// as numbers.
template <typename... Rows>
struct CATBase_KindList
{
    //! \a Template over all the entity classes.
    template <template <typename...> class Template>
    using Apply = Template<typename Rows::Entity...>;

    //! An array with what `make(Row{})` answers for each kind.
    template <typename Make>
    static constexpr auto MakeTable(Make make)
    {
        // The element type is deduced from the answers, so `make` must return the same type for
        // every row. Element i belongs to the kind whose IndexOf is i, and a row is an empty
        // object that only carries its constants to `make`.
        return std::array{make(Rows{})...};
    }

    // The position of the entity's row, counted from 0: CATSchema_CartesianPoint gives 0 and
    // CATSchema_Line, the sixth row, gives 5. The class must match exactly; a base class of a
    // listed entity is not found.
    template <typename Entity>
    static constexpr std::uint8_t IndexOf()
    {
        constexpr std::array matches{std::is_same_v<Entity, typename Rows::Entity>...};
        std::uint8_t index = 0;
        // The bounds check of at() ends the search for a class that is not in the list: in a
        // constant expression the call then fails to compile, where an unchecked index would run
        // past the array.
        while (!matches.at(index))
            ++index;
        return index;
    }

    //! One bit for each kind that is a \a Family.
    template <typename Family>
    static constexpr std::uint64_t MaskOf()
    {
        // A shift by 64 or more is undefined, so a list longer than the mask has bits must not
        // compile. The list below has 53 rows, which leaves room for 11 more.
        static_assert(sizeof...(Rows) <= 64);
        // Each row adds its own bit, or 0 when it is not derived from the family; a family that
        // covers just rows 0 and 5 gives 1 | 32 = 33. A class counts as its own family. The entity
        // classes must be complete where this is instantiated, because is_base_of has to see their
        // bases. The cast to 64 bits comes before the shift, as an int would be too narrow for the
        // higher rows.
        return ((std::uint64_t{std::is_base_of_v<Family, typename Rows::Entity>} << IndexOf<typename Rows::Entity>()) |
                ...);
    }
};

//! Every kind of solid-modeller entity. The visitors, the kind tags and the record readers all come from this list.
// clang-format off
using CATBase_EntityKinds = CATBase_KindList<
    CATBase_KindRow<class CATSchema_CartesianPoint,       10, 0>,
    CATBase_KindRow<class CATSchema_PointOnCurve,         11, 1>,
    CATBase_KindRow<class CATSchema_PointOnSurface,       12, 1>,
    CATBase_KindRow<class CATSchema_MacroPoint,           13, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_PointOnEdgeCurve,     14, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Line,                100, 0>,
    CATBase_KindRow<class CATSchema_Circle,              101, 0>,
    CATBase_KindRow<class CATSchema_Ellipse,             102, 0>,
    CATBase_KindRow<class CATSchema_Helix,               105, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_ProcCurve,           110, 1>,
    CATBase_KindRow<class CATSchema_SplineCurve,         120, 0>,
    CATBase_KindRow<class CATSchema_NURBSCurve,          130, 0>,
    CATBase_KindRow<class CATSchema_PLine,               150, 1>,
    CATBase_KindRow<class CATSchema_PCircle,             151, 1>,
    CATBase_KindRow<class CATSchema_PEllipse,            152, 1>,
    CATBase_KindRow<class CATSchema_PCurveEquation,      155, 1>,
    CATBase_KindRow<class CATSchema_PSpline,             160, 1>,
    CATBase_KindRow<class CATSchema_PNURBS,              170, 1>,
    CATBase_KindRow<class CATSchema_IntCurve,            191, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_SimCurve,            192, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_MergedCurve,         193, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Plane,               200, 0>,
    CATBase_KindRow<class CATSchema_Cylinder,            201, 0>,
    CATBase_KindRow<class CATSchema_Cone,                202, 0>,
    CATBase_KindRow<class CATSchema_Sphere,              203, 0>,
    CATBase_KindRow<class CATSchema_Torus,               204, 0>,
    CATBase_KindRow<class CATSchema_TabulatedCylinder,   210, 1>,
    CATBase_KindRow<class CATSchema_RevolutionSurface,   211, 1>,
    CATBase_KindRow<class CATSchema_SweepSurface,        212, 1>,
    CATBase_KindRow<class CATSchema_OffsetSurface,       214, 2>,
    CATBase_KindRow<class CATSchema_ProcOffsetSurface,   215, 1>,
    CATBase_KindRow<class CATSchema_GenericFillet,       216, 0>,
    CATBase_KindRow<class CATSchema_NURBSSurface,        231, 0>,
    CATBase_KindRow<class CATSchema_FilletSurface,       241, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_DraftSurface,        242, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_GenericRuledSurface, 243, 0>,
    CATBase_KindRow<class CATSchema_ChamferSurface,      244, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_LinearTransfoSurface, 246, 1>,
    CATBase_KindRow<class CATSchema_SweepSegmentSurface, 247, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_BisectorSurface,     251, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_ConstantLaw,         300, 0>,
    CATBase_KindRow<class CATSchema_LinearLaw,           301, 0>,
    CATBase_KindRow<class CATSchema_SplineLaw,           303, 0>,
    CATBase_KindRow<class CATSchema_Body,                500, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Wire,                502, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Vertex,              510, 1>,
    CATBase_KindRow<class CATSchema_Edge,                511, 5>,
    CATBase_KindRow<class CATSchema_Face,                512, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Volume,              513, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Shell,               520, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_Loop,                521, CATBase_AnyCount>,
    CATBase_KindRow<class CATSchema_VertexInVolume,      524, 1>,
    CATBase_KindRow<class CATSchema_Lump,                525, CATBase_AnyCount>>;
// clang-format on

} // namespace tovan::internal
