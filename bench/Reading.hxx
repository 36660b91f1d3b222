#pragma once

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace tovan::bench {

using Bodies = std::vector<TopoDS_Shape>;

//! The CPU time of the process, seconds: a read is timed by the work it does, whatever else the machine runs.
double CPUSeconds();

//! What one read of a document took, CPU seconds.
struct ReadTimes
{
    double myRead = 0; //!< Reading and transferring.
    double myBRep = 0; //!< Providing the B-rep of the parts, after that.
    bool myIsRead = false;
};

//! Reads and transfers the document, and when \a bodies is given, provides the B-rep of its parts into it.
ReadTimes Read(const std::string& path, Bodies* bodies);

} // namespace tovan::bench
