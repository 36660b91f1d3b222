/*
 * Reads a document and measures the CPU time in two stretches: reading with transferring, then, on
 * request, walking the scene graph to make the parts provide their bodies.
 */
#include "Reading.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <ctime>

namespace tovan::bench {
namespace {

//! Asks every part for its bodies, which runs the B-rep providers, and collects them.
void ProvideBodies(const ModelData_SceneGraphElement& element, Bodies& bodies)
{
    if (const auto* part = dynamic_cast<const ModelData_Part*>(&element)) {
        if (ModelData_BRepRepresentation* representation = part->BRepRepresentation())
            bodies.insert(bodies.end(), representation->Bodies().begin(), representation->Bodies().end());
    } else if (const auto* assembly = dynamic_cast<const ModelData_Assembly*>(&element)) {
        // A part is visited once for each instance, so its bodies come repeatedly, and without the
        // instance's placement.
        for (const auto& instance : assembly->Instances())
            ProvideBodies(*instance->Reference(), bodies);
    }
}

} // namespace

double CPUSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

ReadTimes Read(const std::string& path, Bodies* bodies)
{
    ReadTimes times;
    const double start = CPUSeconds();
    CAT_Reader reader;
    ModelData_Model model;
    // Transfer runs only after a successful ReadFile; the time is recorded even if either fails.
    times.myIsRead = reader.ReadFile(path) && reader.Transfer(model);
    const double read = CPUSeconds();
    times.myRead = read - start;
    if (times.myIsRead && bodies) {
        for (const ModelData_ElementHandle& root : model.Roots())
            ProvideBodies(*root, *bodies);
        times.myBRep = CPUSeconds() - read;
    }
    // The reader and the model are freed after the last clock reading, so that time is in neither
    // figure.
    return times;
}

} // namespace tovan::bench
