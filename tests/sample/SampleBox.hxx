#pragma once

#include "support/CGMStreamWriter.hxx"
#include "support/TessellationWriter.hxx"

namespace tovan::test {

//! The box [0, x] x [0, y] x [0, z], in millimetres, that the sample part holds.
struct SampleBox
{
    //! A solid-modeller stream of one body: planes, loops of lines on them, and edges whose ends name their parameters
    //! on the lines of both faces, as documents store a box.
    CGMStream Solid() const;

    //! A mesh of the box, of two triangles for each side, whose top is coloured \a topColor.
    Bytes Mesh(std::uint32_t topColor) const;

    double Volume() const { return mySize[0] * mySize[1] * mySize[2]; }

    static constexpr std::uint32_t BodyID = 1;
    static constexpr std::size_t SideCount = 6;
    static constexpr std::size_t TopSide = 1;

    std::array<double, 3> mySize = {40, 30, 20};
};

} // namespace tovan::test
