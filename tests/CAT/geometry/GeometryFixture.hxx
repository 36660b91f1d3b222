/*
 * Gives geometry tests short ways to build schema entities, convert them and see what failed. The
 * Make functions fill an entity and keep it in myEntities, so the returned references, and the
 * links between entities, stay valid for the whole test. Curve(), PCurve() and Surface() convert
 * through the shared myContext, whereas FailuresOf() works in a context of its own.
 */
#pragma once

#include "geometry/CATG_DriverDispatcher.hxx"
#include "geometry/CATG_Generator.hxx"
#include "schema/CATSchema_Entities.hxx"
#include "support/GeometryMatchers.hxx"
#include "support/LogCapture.hxx"

#include <tovan/geometry/BaseGGeom_MDGeometry.hxx>

namespace tovan::test {

using namespace internal;

//! Makes geometric entities and converts them.
class GeometryFixture : public testing::Test
{
protected:
    static inline const CATSchema_AxisSystem WorldAxes{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1}};

    // The links become myReferences in the order given. Only their addresses are stored, so they
    // must live as long as the entity, as those made here do.
    template <typename Entity, typename... Links>
    Entity& Make(const Links&... links)
    {
        const auto entity = Base_MakeHandle<Entity>();
        entity->myReferences = {&links...};
        myEntities.push_back(entity);
        return *entity;
    }

    CATSchema_Plane& MakePlane(const CATSchema_Frame& frame = WorldAxes)
    {
        auto& plane = Make<CATSchema_Plane>();
        plane.myFrame = frame;
        plane.myLimits = {-10, 10, -10, 10};
        return plane;
    }

    //! About the z axis; u is the length of arc.
    CATSchema_Cylinder& MakeCylinder(double radius)
    {
        auto& cylinder = Make<CATSchema_Cylinder>();
        cylinder.myFrame = WorldAxes;
        cylinder.myRadius = radius;
        // As u is a length of arc, 3 * radius is an angle of three radians: for radius 2, u runs
        // from 0 to 6.
        cylinder.myLimits = {0, 3 * radius, 0, 5};
        return cylinder;
    }

    //! Its parameter is the length of arc.
    CATSchema_Circle& MakeCircle(const CATSchema_Frame& frame, double radius)
    {
        auto& circle = Make<CATSchema_Circle>();
        circle.myFrame = frame;
        circle.myRadius = radius;
        // A parameter length of 1 makes the angle the parameter divided by the radius: for radius
        // 2, parameter pi is a quarter turn.
        circle.myParameterLength = 1;
        return circle;
    }

    // The stored range from -2 to 3 is what tests of trimming and lifting rely on.
    CATSchema_PLine& MakePLine(const CATSchema_Surface& surface, const gp_XY& origin, const gp_XY& direction)
    {
        auto& line = Make<CATSchema_PLine>(surface);
        line.myOrigin2d = origin;
        line.myDirection2d = direction;
        line.myStartParameter = -2;
        line.myEndParameter = 3;
        return line;
    }

    //! The saddle (u, v, u v) over [1, 3] x [2, 4].
    CATSchema_NURBSSurface& MakeSaddle()
    {
        auto& saddle = Make<CATSchema_NURBSSurface>();
        // Degree 1 in both directions, with two poles along u and three along v. The poles run
        // through v first, and each has z = u v, which makes the surface exact.
        saddle.myUKnots = {1, 0, {1, 3}, {2, 2}};
        saddle.myVKnots = {1, 0, {2, 3, 4}, {2, 1, 2}};
        saddle.myPoles = {{1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {3, 2, 6}, {3, 3, 9}, {3, 4, 12}};
        return saddle;
    }

    //! Throws if the entity gives no such object, which fails the test.
    template <typename Object>
    const Object& Convert(const CATSchema_Entity& entity)
    {
        // As the context is shared, an entity that is converted again is expected to give the same
        // object.
        const Handle(Object) object = CATG_PasteChild<Object>(myContext, &entity);
        if (!object)
            throw std::runtime_error("No object: " + testing::PrintToString(myLog.Lines()));
        return *object;
    }

    const ModelData_Curve& Curve(const CATSchema_Curve& entity) { return Convert<BaseGGeom_MDCurve>(entity).myCurve; }

    const ModelData_Curve2d& PCurve(const CATSchema_Curve& entity)
    {
        return Convert<BaseGGeom_MDPCurve>(entity).myCurve2d;
    }

    const BaseGGeom_MDSurface& Surface(const CATSchema_Surface& entity) { return Convert<BaseGGeom_MDSurface>(entity); }

    //! What is reported for an entity that must not convert.
    std::vector<std::string> FailuresOf(const CATSchema_Entity& entity)
    {
        // A fresh generator and context, so the list holds only the failures of this call, even
        // when the entity was converted or refused before.
        Base_GeneratorV2 generator = CATG_MakeGeneratorContext(Tolerance);
        Base_GDriverContext context(generator);
        EXPECT_FALSE(CATG_PasteChild(context, &entity));
        std::vector<std::string> texts;
        for (const Base_GeneratorV2::Failure& failure : generator.Failures())
            texts.push_back(failure.myText);
        return texts;
    }

    static constexpr double Tolerance = 1e-3;

    LogCapture myLog;
    std::vector<Base_Handle> myEntities;
    // Members are initialised in the order of declaration: myContext is built on myGenerator and
    // must stay below it.
    Base_GeneratorV2 myGenerator = CATG_MakeGeneratorContext(Tolerance);
    Base_GDriverContext myContext{myGenerator};
};

} // namespace tovan::test
