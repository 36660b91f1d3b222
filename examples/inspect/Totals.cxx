#include "Totals.hxx"

namespace tovan::inspect {

void MeshMeasures::Add(const MeshMeasures& other, const ModelData_Transformation& placement)
{
    const double area = other.myArea * placement.ScaleFactor() * placement.ScaleFactor();
    gp_XYZ centre = other.Centre();
    placement.Transforms(centre);
    myTriangles += other.myTriangles;
    myArea += area;
    myMoment += centre * area;
}

void Measures::Add(const Measures& other, const ModelData_Transformation& placement)
{
    myPlacedParts += other.myPlacedParts;
    myMeshes.Add(other.myMeshes, placement);
    myAnnotations += other.myAnnotations;
}

std::ostream& operator<<(std::ostream& out, const Totals& totals)
{
    const Measures& measures = totals.myMeasures;
    out << "total";
    out << " placed=" << measures.myPlacedParts;
    out << " missing=" << totals.myMissingFiles.size();
    const gp_XYZ meshCentre = measures.myMeshes.Centre();
    out << " triangles=" << measures.myMeshes.myTriangles;
    out << " mesh_area=" << measures.myMeshes.myArea;
    out << " mesh_centre=" << meshCentre.X() << ',' << meshCentre.Y() << ',' << meshCentre.Z();
    out << " mesh_colours=" << totals.myMeshColors.size();
    out << " annotations=" << measures.myAnnotations;
    out << " read_seconds=" << totals.myReadSeconds;
    return out;
}

} // namespace tovan::inspect
