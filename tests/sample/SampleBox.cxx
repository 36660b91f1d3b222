/*
 * Builds one box in two forms from the same corner numbers and table of sides: the records of a
 * solid, and a triangle mesh with a coloured top. BoxRecords works upwards: vertices first, then
 * for each side a plane, edges, lines, a loop and a face, and at last the shell, volume, lump and
 * body. Sides that meet find their common edge in a map, and each adds its own line to the ends of
 * that edge. The ends therefore become records only after the last side, under IDs reserved when
 * the edge was made.
 */
#include "SampleBox.hxx"

#include <cmath>
#include <map>

namespace tovan::test {
namespace {

using namespace CGMType;

constexpr std::uint16_t PositiveSense = 1;
constexpr std::uint16_t NegativeSense = 0xFFFF;
constexpr std::uint16_t GeneralLine = 0;

//! Four corner numbers of a side, whose bits are x, y and z, counterclockwise seen from outside.
using Side = std::array<int, 4>;
// The order counts outside this table too, since SampleBox::TopSide is an index into it. Entry 1
// names corners 4, 5, 7 and 6, which have bit 2 set and so lie at z = 20 in the default box.
constexpr std::array<Side, SampleBox::SideCount> Sides{
    {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}};

using Vector = std::array<double, 3>;

double Dot(const Vector& first, const Vector& second)
{
    return first[0] * second[0] + first[1] * second[1] + first[2] * second[2];
}

Vector Difference(const Vector& first, const Vector& second)
{
    return {first[0] - second[0], first[1] - second[1], first[2] - second[2]};
}

//! Writes the records of the box, each after those that it references.
class BoxRecords
{
public:
    BoxRecords(const SampleBox& box, const CGMStream& stream) : myBox(box), myStream(stream) {}

    // To be called once for each object, because records, IDs and vertices pile up in the members.
    std::vector<CGMRecord> Write()
    {
        for (int corner = 0; corner < 8; ++corner) {
            const Vector point = Corner(corner);
            const std::uint64_t cartesian = Add(CartesianPoint, {}, Fields().Doubles({point[0], point[1], point[2]}));
            const std::uint64_t macroPoint = Add(MacroPoint, {cartesian}, Fields());
            // Vertices are stored by corner number, which EdgeBetween uses as the index. Each
            // corner takes three IDs: corner 0 gets 2, 3 and 4, and its vertex is 4.
            myVertices.push_back(Add(Vertex, {macroPoint}, Fields().Byte(0)));
        }
        std::vector<std::uint64_t> faces;
        faces.reserve(Sides.size());
        for (const Side& side : Sides)
            faces.push_back(AddSide(side));
        // The count comes first, so exactly one sense for each face has to follow it.
        CGMFieldWriter senses = Fields().Compact(static_cast<std::uint32_t>(faces.size())).Coded16(0);
        for (std::size_t i = 0; i < faces.size(); ++i)
            senses.U16(NegativeSense);
        const std::uint64_t shell = Add(Shell, faces, senses.Coded16(0));
        const std::uint64_t volume = Add(Volume, {shell}, Fields());
        const std::uint64_t lump = Add(Lump, {volume}, Fields().Coded32(0).Coded16(0));
        // The body bypasses Add because its ID is fixed. myLastID starts at BodyID, so Add counts
        // from 2 and does not hand out the same ID again.
        myRecords.push_back({Body, SampleBox::BodyID, {lump}, Fields().Coded32(0).Byte(0).Coded16(0).Data()});
        WriteEdgeEnds();
        return myRecords;
    }

private:
    //! A point on edge curves that collects its parameters as the sides that meet there are written.
    struct EdgeEnd
    {
        std::uint64_t myID;
        std::vector<std::uint64_t> myLines = {};
        std::vector<double> myParameters = {};
    };

    // The ends are places in myEnds rather than pointers, because that vector grows with each new
    // edge and may move its elements.
    struct EdgeIDs
    {
        std::uint64_t myEdge;
        std::size_t myStart;
        std::size_t myEnd;
    };

    CGMFieldWriter Fields() const { return myStream.Fields(); }

    Vector Corner(int index) const
    {
        return {(index & 1) * myBox.mySize[0], ((index >> 1) & 1) * myBox.mySize[1],
                ((index >> 2) & 1) * myBox.mySize[2]};
    }

    std::uint64_t Add(std::uint16_t type, std::vector<std::uint64_t> references, const CGMFieldWriter& body)
    {
        myRecords.push_back({type, ++myLastID, std::move(references), body.Data()});
        return myLastID;
    }

    //! The edge from the lower to the higher corner number, made once. Its ends are written last, once complete.
    EdgeIDs& EdgeBetween(int from, int to)
    {
        // minmax answers references to the two parameters, which live until the return, while the
        // key in the map holds copies. Side 0 makes the edge from 1 to 0 under (0, 1), and side 2,
        // which runs from 0 to 1, finds it there.
        const auto key = std::minmax(from, to);
        if (const auto found = myEdges.find(key); found != myEdges.end())
            return found->second;
        const std::size_t start = myEnds.size();
        // The IDs are taken now so that the edge can name its ends before their records exist.
        myEnds.push_back({++myLastID});
        myEnds.push_back({++myLastID});
        const std::uint64_t edge =
            Add(Edge, {myVertices[key.first], myEnds[start].myID, myVertices[key.second], myEnds[start + 1].myID},
                Fields().Byte(0));
        return myEdges[key] = {edge, start, start + 1};
    }

    //! A face on a plane through its first corner, whose loop runs along lines in (u, v) from corner to corner.
    std::uint64_t AddSide(const Side& corners)
    {
        // The axes run from the first corner to the second and to the fourth, so their cross
        // product points out of the box. Side 0 has x axis (0, 1, 0), y axis (1, 0, 0), width 30
        // and height 40. The sizes of the box must not be zero, since the axes are divided by
        // these lengths.
        const Vector origin = Corner(corners[0]);
        const Vector xSide = Difference(Corner(corners[1]), origin);
        const Vector ySide = Difference(Corner(corners[3]), origin);
        const double width = std::sqrt(Dot(xSide, xSide));
        const double height = std::sqrt(Dot(ySide, ySide));
        const Vector xAxis{xSide[0] / width, xSide[1] / width, xSide[2] / width};
        const Vector yAxis{ySide[0] / height, ySide[1] / height, ySide[2] / height};
        const std::uint64_t plane = Add(Plane, {},
                                        Fields().Doubles({origin[0], origin[1], origin[2], xAxis[0], xAxis[1], xAxis[2],
                                                          yAxis[0], yAxis[1], yAxis[2], 1, 1, 0, width, 0, height}));
        const auto uvOf = [&](int corner) {
            const Vector offset = Difference(Corner(corner), origin);
            return std::array<double, 2>{Dot(offset, xAxis), Dot(offset, yAxis)};
        };

        std::vector<std::uint64_t> edges;
        std::vector<std::uint64_t> lines;
        CGMFieldWriter senses = Fields().Compact(static_cast<std::uint32_t>(corners.size())).U16(0).U16(0).U16(0);
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const int from = corners[index];
            const int to = corners[(index + 1) % corners.size()];
            const EdgeIDs edge = EdgeBetween(from, to);
            // Both sides at an edge draw their lines from the lower corner to the higher, so
            // parameter 0 is the same point on both. On side 0, the step from 3 to 1 gives a line
            // from (0, 40) along (30, 0); that the loop runs the other way is told by the sense
            // alone.
            const auto start = uvOf(std::min(from, to));
            const auto end = uvOf(std::max(from, to));
            const std::uint64_t line =
                Add(PLine, {plane},
                    Fields()
                        .Coded16(GeneralLine)
                        .Doubles({start[0], start[1], end[0] - start[0], end[1] - start[1], 0, 1}));
            for (const auto& [place, parameter] : {std::pair{edge.myStart, 0.0}, {edge.myEnd, 1.0}}) {
                myEnds[place].myLines.push_back(line);
                myEnds[place].myParameters.push_back(parameter);
            }
            edges.push_back(edge.myEdge);
            lines.push_back(line);
            senses.U16(from < to ? PositiveSense : NegativeSense).U16(0).U16(0);
        }
        // Edges, lines and senses share one order, so that the entries at the same place belong
        // together: four edges, four lines, then the plane, nine references in all.
        std::vector<std::uint64_t> references = edges;
        references.insert(references.end(), lines.begin(), lines.end());
        references.push_back(plane);
        const std::uint64_t loop = Add(Loop, references, senses.Coded16(0));
        return Add(Face, {plane, loop}, Fields().Coded16(PositiveSense));
    }

    void WriteEdgeEnds()
    {
        // Each end has by now two lines, one from each side at its edge, and a parameter for each
        // in the same order. Add would give out a new ID, so the records are pushed directly under
        // the reserved ones.
        for (const EdgeEnd& end : myEnds) {
            CGMFieldWriter parameters = Fields().Compact(static_cast<std::uint32_t>(end.myParameters.size()));
            for (const double parameter : end.myParameters)
                parameters.Doubles({parameter}).Coded32(1);
            myRecords.push_back({PointOnEdgeCurve, end.myID, end.myLines, parameters.Data()});
        }
    }

    const SampleBox& myBox;
    const CGMStream& myStream;
    std::vector<CGMRecord> myRecords;
    std::uint64_t myLastID = SampleBox::BodyID;
    std::vector<std::uint64_t> myVertices;
    std::vector<EdgeEnd> myEnds;
    std::map<std::pair<int, int>, EdgeIDs> myEdges;
};

} // namespace

CGMStream SampleBox::Solid() const
{
    CGMStream stream;
    // BoxRecords uses the stream only to make field writers and keeps the records itself until
    // they are assigned here.
    stream.myRecords = BoxRecords(*this, stream).Write();
    return stream;
}

Bytes SampleBox::Mesh(std::uint32_t topColor) const
{
    VertexBuffer vertices;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the coordinates as in the solid: corner 5 is binary 101
        // and lies at (40, 0, 20).
        vertices.myPositions.push_back({static_cast<float>((corner & 1) * mySize[0]),
                                        static_cast<float>(((corner >> 1) & 1) * mySize[1]),
                                        static_cast<float>(((corner >> 2) & 1) * mySize[2])});
    }
    std::vector<ColoredFace> faces;
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        const auto [a, b, c, d] = Sides[side];
        const GraphicAttributes attributes =
            side == TopSide ? GraphicAttributes{ValidColorFlags, topColor} : GraphicAttributes{};
        // The side is cut along the diagonal from a to c, and both triangles keep its turning
        // direction: the top becomes 4, 5, 7 and 4, 7, 6.
        faces.push_back({{.myTriangles = {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c), std::uint32_t(a),
                                          std::uint32_t(c), std::uint32_t(d)}},
                         attributes});
    }
    TessellationWriter writer;
    writer.Mesh({.myHeader = {.myIdentifier = BodyID}, .myVertices = vertices, .myFaces = faces});
    return TessellationDocument(writer.Data());
}

} // namespace tovan::test
