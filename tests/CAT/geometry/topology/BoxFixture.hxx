#pragma once

#include "CAT/geometry/GeometryFixture.hxx"

#include <functional>
#include <map>

namespace tovan::test {

//! Builds the entities of the box [0, 1]^3 the way a document holds them: planes, loops of lines in (u, v), edges
//! whose end points name their parameters on the pcurves of both faces.
class BoxFixture : public GeometryFixture
{
protected:
    //! Four corner numbers of a side, whose bits are x, y and z.
    using Side = std::array<int, 4>;

    static gp_XYZ Corner(int index) { return gp_XYZ(index & 1, (index >> 1) & 1, (index >> 2) & 1); }

    CATSchema_Vertex& MakeVertex(int index)
    {
        auto& point = Make<CATSchema_CartesianPoint>();
        point.myPoint = Corner(index);
        return Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>(point));
    }

    struct EdgeEntities
    {
        CATSchema_Edge* myEdge;
        CATSchema_PointOnEdgeCurve* myStart;
        CATSchema_PointOnEdgeCurve* myEnd;
    };

    //! The edge from the lower to the higher corner number, made once.
    EdgeEntities& EdgeBetween(int from, int to)
    {
        const auto key = std::minmax(from, to);
        const auto found = myEdges.find(key);
        if (found != myEdges.end())
            return found->second;
        auto& start = Make<CATSchema_PointOnEdgeCurve>();
        auto& end = Make<CATSchema_PointOnEdgeCurve>();
        auto& edge = Make<CATSchema_Edge>(*myVertices[key.first], start, *myVertices[key.second], end);
        return myEdges[key] = {&edge, &start, &end};
    }

    using UVOf = std::function<gp_XY(int corner)>;

    //! A face whose loop runs round the corners in the given order, which is counterclockwise seen from outside.
    CATSchema_Face& MakeSide(const Side& corners, bool isListedBackwards = false)
    {
        const gp_XYZ origin = Corner(corners[0]);
        const gp_XYZ xAxis = Corner(corners[1]) - origin;
        const gp_XYZ yAxis = Corner(corners[3]) - origin;
        const UVOf uvOf = [=](int corner) {
            const gp_XYZ offset = Corner(corner) - origin;
            return gp_XY(offset.Dot(xAxis), offset.Dot(yAxis));
        };
        return MakeSide(corners, MakePlane({origin, xAxis, yAxis}), uvOf, isListedBackwards);
    }

    //! The side x = 1 on a surface whose map of parameters turns its normal over: the sweep along z of a line whose
    //! parameter runs against y, and whose u is the opposite of that parameter.
    CATSchema_Face& MakeSideOnReversedSurface(const Side& corners)
    {
        auto& line = Make<CATSchema_Line>();
        line.myOrigin = {1, 0, 0};
        line.myDirection = {0, -1, 0};
        auto& sweep = Make<CATSchema_TabulatedCylinder>(line);
        sweep.myDirection = {0, 0, 1};
        sweep.myUMap = {-1, 0};
        sweep.myUStart = {1, -1};
        sweep.myVMax = 1;
        return MakeSide(corners, sweep, [](int corner) { return gp_XY(Corner(corner).Y(), Corner(corner).Z()); });
    }

    CATSchema_Face& MakeSide(const Side& corners, const CATSchema_Surface& plane, const UVOf& uvOf,
                             bool isListedBackwards = false)
    {
        auto& loop = Make<CATSchema_Loop>();
        std::vector<const CATSchema_Entity*> edges;
        std::vector<const CATSchema_Entity*> pcurves;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const int from = corners[index];
            const int to = corners[(index + 1) % corners.size()];
            EdgeEntities& edge = EdgeBetween(from, to);
            const int start = std::min(from, to);
            const int end = std::max(from, to);
            auto& line = MakePLine(plane, uvOf(start), uvOf(end) - uvOf(start));
            line.myStartParameter = 0;
            line.myEndParameter = 1;
            edge.myStart->myReferences.push_back(&line);
            edge.myStart->myParameters.push_back({1, 0});
            edge.myEnd->myReferences.push_back(&line);
            edge.myEnd->myParameters.push_back({1, 1});
            edges.push_back(edge.myEdge);
            pcurves.push_back(&line);
            loop.myEdgeSenses.push_back(from == start ? CATSchema_Sense::Positive : CATSchema_Sense::Negative);
        }
        if (isListedBackwards) {
            std::ranges::reverse(edges);
            std::ranges::reverse(pcurves);
            std::ranges::reverse(loop.myEdgeSenses);
        }
        loop.myReferences.assign(edges.begin(), edges.end());
        loop.myReferences.insert(loop.myReferences.end(), pcurves.begin(), pcurves.end());
        loop.myReferences.push_back(&plane);
        return Make<CATSchema_Face>(plane, loop);
    }

    CATSchema_Body& MakeBox(bool isOneLoopBackwards, bool isOneSideOnReversedSurface = false)
    {
        for (int index = 0; index < 8; ++index)
            myVertices.push_back(&MakeVertex(index));
        constexpr std::array<Side, 6> sides{
            {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}};
        auto& shell = Make<CATSchema_Shell>();
        for (const Side& side : sides) {
            const bool isLast = shell.myReferences.size() + 1 == sides.size();
            shell.myReferences.push_back(isLast && isOneSideOnReversedSurface
                                             ? &MakeSideOnReversedSurface(side)
                                             : &MakeSide(side, isOneLoopBackwards && shell.myReferences.empty()));
            shell.mySenses.push_back(CATSchema_Sense::Negative);
        }
        auto& volume = Make<CATSchema_Volume>(shell);
        return Make<CATSchema_Body>(Make<CATSchema_Lump>(volume));
    }

    std::vector<CATSchema_Vertex*> myVertices;
    std::map<std::pair<int, int>, EdgeEntities> myEdges;
};

} // namespace tovan::test
