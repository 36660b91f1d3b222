/*
 * Puts a FixShape in front of the library's that counts its calls and, by a flag shared across the
 * program, forwards the shape or returns it unchanged. WithoutMending clears the flag for its
 * lifetime.
 */
#include "Mending.hxx"

#include <tovan/topology/Algo_Shape.hxx>

#include <dlfcn.h>

#include <stdexcept>

namespace tovan::bench {
namespace {

using FixShapeFunction = TopoDS_Shape (*)(const TopoDS_Shape&, double, Handle(ShapeBuild_ReShape)*);

//! The name of tovan::Algo_Shape::FixShape in TovanCore's table of symbols.
constexpr const char* FixShapeSymbol =
    "_ZN5tovan10Algo_Shape8FixShapeERK12TopoDS_ShapedPN11opencascade6handleI18ShapeBuild_ReShapeEE";

struct Mending
{
    bool myMends = true;
    long myCalls = 0;
};

Mending& TheMending()
{
    static Mending mending;
    return mending;
}

//! The next definition after this program's own, which is the library's.
FixShapeFunction ReadersFixShape()
{
    // The lookup runs once and its result is kept, so forwarding costs later calls no search.
    static const auto found = reinterpret_cast<FixShapeFunction>(dlsym(RTLD_NEXT, FixShapeSymbol));
    if (!found)
        throw std::runtime_error("TovanCore exports no tovan::Algo_Shape::FixShape");
    return found;
}

} // namespace

WithoutMending::WithoutMending()
{
    TheMending().myMends = false;
}

WithoutMending::~WithoutMending()
{
    // This sets the flag rather than restoring an earlier value, so these objects are not meant to
    // be nested.
    TheMending().myMends = true;
}

long MendingCalls()
{
    return TheMending().myCalls;
}

void FindReadersMending()
{
    ReadersFixShape();
}

} // namespace tovan::bench

namespace tovan::Algo_Shape {

TopoDS_Shape FixShape(const TopoDS_Shape& shape, double tolerance, Handle(ShapeBuild_ReShape)* history)
{
    bench::Mending& mending = bench::TheMending();
    ++mending.myCalls;
    if (mending.myMends)
        return bench::ReadersFixShape()(shape, tolerance, history);
    // The caller's history stays untouched here, as no shape was replaced.
    return shape;
}

} // namespace tovan::Algo_Shape
