/*
 * Adds up figures from the parts to the whole model and prints the sums as one line of key=value
 * pairs. Each Add brings the other's figures into the coordinates of the receiver first: lengths
 * grow with the scale, areas with its square and volumes with its cube, while counts are added as
 * they are. Measures::Add passes one placement on to each group, so nested placements take effect
 * level by level.
 */
#include "Totals.hxx"

#include <algorithm>
#include <cmath>

namespace tovan::inspect {

void MeshMeasures::Add(const MeshMeasures& other, const ModelData_Transformation& placement)
{
    const double area = other.myArea * placement.ScaleFactor() * placement.ScaleFactor();
    // The centre is moved, not the moment, since a shift must count once for each unit of area.
    // Area 2 at x = 1, shifted by 10, has the moment 11 * 2 = 22; moving the moment 2 itself would
    // give 12. With no area the weight is 0 and nothing is added.
    gp_XYZ centre = other.Centre();
    placement.Transforms(centre);
    myTriangles += other.myTriangles;
    myArea += area;
    myMoment += centre * area;
}

void BodyMeasures::Add(const BodyMeasures& other, const ModelData_Transformation& placement)
{
    // The sign is dropped, so that a negative factor cannot make the volume or the tolerance
    // negative. At scale 2, a volume of 5 adds 40 and an area of 5 adds 20.
    const double scale = std::abs(placement.ScaleFactor());
    mySolids += other.mySolids;
    myFaces += other.myFaces;
    myInvalid += other.myInvalid;
    // The worst tolerance counts, not the sum.
    myTolerance = std::max(myTolerance, other.myTolerance * scale);
    myVolume += other.myVolume * scale * scale * scale;
    myArea += other.myArea * scale * scale;
}

void FitMeasures::Add(const FitMeasures& other, const ModelData_Transformation& placement)
{
    // Also a maximum, so one infinite distance shows in the total.
    myMeshOff = std::max(myMeshOff, other.myMeshOff * std::abs(placement.ScaleFactor()));
    myUnmeshed += other.myUnmeshed;
}

void Measures::Add(const Measures& other, const ModelData_Transformation& placement)
{
    myPlacedParts += other.myPlacedParts;
    myBodies.Add(other.myBodies, placement);
    myMeshes.Add(other.myMeshes, placement);
    myFit.Add(other.myFit, placement);
    myAnnotations += other.myAnnotations;
}

// The damage tool finds read_seconds and brep_seconds by a space, the key and an equals sign, so
// keep that form and those names.
std::ostream& operator<<(std::ostream& out, const Totals& totals)
{
    const Measures& measures = totals.myMeasures;
    out << "total";
    out << " placed=" << measures.myPlacedParts;
    out << " missing=" << totals.myMissingFiles.size();
    const BodyMeasures& bodies = measures.myBodies;
    out << " failures=" << totals.myFailures;
    out << " solids=" << bodies.mySolids;
    out << " faces=" << bodies.myFaces;
    out << " invalid=" << bodies.myInvalid;
    out << " tolerance=" << bodies.myTolerance;
    out << " volume=" << bodies.myVolume;
    out << " area=" << bodies.myArea;
    // Taken from the summed moment, so larger meshes weigh more; 0,0,0 when there is no mesh area.
    const gp_XYZ meshCentre = measures.myMeshes.Centre();
    out << " triangles=" << measures.myMeshes.myTriangles;
    out << " mesh_area=" << measures.myMeshes.myArea;
    out << " mesh_centre=" << meshCentre.X() << ',' << meshCentre.Y() << ',' << meshCentre.Z();
    out << " brep_colours=" << totals.myBRepColors.size();
    out << " mesh_colours=" << totals.myMeshColors.size();
    out << " annotations=" << measures.myAnnotations;
    out << " read_seconds=" << totals.myReadSeconds;
    out << " brep_seconds=" << totals.myBRepSeconds;
    out << " mesh_off=" << measures.myFit.myMeshOff;
    out << " unmeshed=" << measures.myFit.myUnmeshed;
    return out;
}

} // namespace tovan::inspect
