#pragma once

#include "SampleBox.hxx"

#include <map>
#include <string>

namespace tovan::test {

//! The sample of examples/data: an assembly that places one part twice, the second time in a colour of its own. The
//! part is a box, with its mesh, a part number and one annotation of a text and a leader.
namespace Sample {

constexpr std::string_view ProductFile = "Sample.CATProduct";
constexpr std::string_view PartFile = "Box.CATPart";
constexpr std::string_view PartNumber = "BOX-40-30-20";
constexpr std::string_view AnnotationText = "Box 40 x 30 x 20";
constexpr std::array<std::uint8_t, 3> InstanceColor = {30, 144, 255};
constexpr std::uint32_t TopColor = 0xCC3333FF; //!< Red in the top byte, alpha in the lowest.
constexpr std::array<double, 3> SecondPlace = {60, 0, 0};

//! The files by their names.
std::map<std::string, Bytes> Files();

} // namespace Sample

} // namespace tovan::test
