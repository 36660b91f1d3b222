/*
 * Sums the triangle count, area and area-weighted centre of each stored mesh, and writes a line
 * for each. ShowMeshes measures one shape at a time and adds the figures to a running sum, while
 * colours go straight into the shared totals.
 */
#include "Meshes.hxx"

namespace tovan::inspect {
namespace {

MeshMeasures Measure(const X3DGeometry3D_IndexedFaceSet& faceSet)
{
    MeshMeasures measures;
    measures.myTriangles = faceSet.myTriangles.size();
    for (const X3DGeometry3D_IndexedFaceSet::Triangle& triangle : faceSet.myTriangles) {
        const gp_XYZ& first = faceSet.myCoordinates[triangle[0]];
        const gp_XYZ& second = faceSet.myCoordinates[triangle[1]];
        const gp_XYZ& third = faceSet.myCoordinates[triangle[2]];
        // Half the length of the cross product of two edges; a triangle with no extent gives 0 and
        // so has no weight below.
        const double area = (second - first).CrossMagnitude(third - first) / 2;
        measures.myArea += area;
        // The corners' mean times the area. Corners (0,0,0), (3,0,0) and (0,3,0) have area 4.5 and
        // centre (1,1,0), which adds (4.5,4.5,0).
        measures.myMoment += (first + second + third) * (area / 3);
    }
    return measures;
}

} // namespace

MeshMeasures ShowMeshes(ModelData_PolyRepresentation& representation, const Outline& outline, Totals& totals)
{
    MeshMeasures all;
    for (const ModelData_PolyVertexSet& shape : representation.Shapes()) {
        const MeshMeasures measures = Measure(shape.myFaceSet);
        all.Add(measures, ModelData_Transformation());

        const std::string name = shape.myName.IsEmpty() ? "" : " " + Quoted(shape.myName);
        // Line runs as an argument, so the mesh gets its line even without an appearance; the
        // colour goes one level below it.
        ShowAppearance(shape.myAppearance, outline.Line("mesh", name, ": ", measures.myTriangles, " triangles"));
        if (shape.myAppearance)
            totals.myMeshColors.insert(shape.myAppearance->myColor);
    }
    return all;
}

} // namespace tovan::inspect
