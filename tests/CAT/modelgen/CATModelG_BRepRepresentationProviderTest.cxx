/*
 * Checks which schema bodies are turned into shapes and what happens to the ones that cannot be.
 * The first two tests put hand-made bodies into a part, wrap it in a provider and ask the
 * representation for its bodies; the last one calls the selection predicate directly. Both routes
 * use the same size limit.
 */
#include "CAT/geometry/topology/BoxFixture.hxx"
#include "modelgen/CATModelG_BRepRepresentationProvider.hxx"
#include "modelgen/CATModelG_BodySelection.hxx"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

namespace tovan::test {
namespace {

constexpr double SizeLimit = 1000;

class CATModelG_BRepRepresentationProviderTest : public BoxFixture
{
protected:
    //! A representation over a part of the given bodies, which the provider alone keeps alive.
    boost::intrusive_ptr<ModelData_BRepRepresentation> MakeRepresentation(std::vector<const CATSchema_Body*> bodies)
    {
        auto part = std::make_shared<CATBase_PartModel>();
        // The part stores bare pointers, so the bodies must outlive the representation. The part
        // itself is handed on to the context, which the provider holds.
        part->myBodies = std::move(bodies);
        part->myTrailerValues = {0, SizeLimit, Tolerance, 0, 0, 0};
        auto representation = Base_MakeHandle<ModelData_BRepRepresentation>();
        representation->AddProvider(std::make_shared<CATModelG_BRepRepresentationProvider>(
            std::make_shared<CATModelG_RepresentationProviderContext>(
                std::move(part), std::make_shared<ModelData_AppearanceRepository>(), CATModelG_TransferOptions(),
                false)));
        return representation;
    }
};

TEST_F(CATModelG_BRepRepresentationProviderTest, LeavesOutABodyThatFailsAndGoesOn)
{
    // A body whose face is empty still yields an entry, so the box is found at index 1.
    auto& empty = Make<CATSchema_Body>(Make<CATSchema_Lump>(Make<CATSchema_Volume>(Make<CATSchema_Face>())));
    const auto representation = MakeRepresentation({&empty, &MakeBox(false)});
    const auto& bodies = representation->Bodies();
    ASSERT_EQ(bodies.size(), 2U);
    GProp_GProps properties;
    BRepGProp::VolumeProperties(bodies[1], properties);
    EXPECT_NEAR(properties.Mass(), 1, 1e-9);
    // This has to come before the lumpless body is converted, since the same log is then expected
    // to hold the message.
    EXPECT_THAT(myLog.Lines(), testing::Not(testing::Contains(testing::HasSubstr("Failed to convert CATIA body"))));

    // A lump without a volume makes the conversion fail: the body is logged and dropped, and the
    // box after it is still converted, which leaves one shape.
    auto& lumpless = Make<CATSchema_Body>(Make<CATSchema_Lump>());
    EXPECT_EQ(MakeRepresentation({&lumpless, &MakeBox(false)})->Bodies().size(), 1U);
    EXPECT_THAT(myLog.Lines(), testing::Contains(testing::HasSubstr("Failed to convert CATIA body")));
}

TEST_F(CATModelG_BRepRepresentationProviderTest, ConvertsNothingOnceCanceled)
{
    const auto representation = MakeRepresentation({&MakeBox(false)});
    Base_ProgressStatus progress;
    // Cancelling comes before the first request for bodies, so the box, which converts in the test
    // above, must not appear.
    progress.Cancel();
    EXPECT_TRUE(representation->Bodies(progress).empty());
}

TEST_F(CATModelG_BRepRepresentationProviderTest, SelectsBodiesByTheirBoxesAndContents)
{
    auto& edge = Make<CATSchema_Edge>();
    auto& wireBody = Make<CATSchema_Body>(Make<CATSchema_Wire>(edge, edge));
    const auto withBox = [this](float extent) -> CATSchema_Body& {
        auto& body = Make<CATSchema_Body>(Make<CATSchema_Lump>());
        body.myBox = CATSchema_Box{0, extent, 0, 1, 0, 1};
        return body;
    };
    //! A shell of one square on a plane, whose first corner lies at \a parameter on its edge's curve.
    const auto squareAt = [this](double parameter) -> CATSchema_Body& {
        auto& point = Make<CATSchema_PointOnEdgeCurve>();
        // The squares are given no box here, so this parameter is what tells the two square cases
        // apart.
        point.myParameters = {{1, parameter}};
        auto& edge = Make<CATSchema_Edge>(Make<CATSchema_Vertex>(Make<CATSchema_MacroPoint>(point)));
        auto& loop = Make<CATSchema_Loop>(edge, Make<CATSchema_Edge>(), Make<CATSchema_Edge>(), Make<CATSchema_Edge>());
        return Make<CATSchema_Body>(Make<CATSchema_Shell>(Make<CATSchema_Face>(MakePlane(), loop)));
    };
    struct Case
    {
        const CATSchema_Body* myBody;
        bool myCurvesAndPoints;
        bool myIsConverted;
    };
    // The limits themselves are already refused. A box reaching 1000 is out and one reaching 999
    // is in; for a curve parameter the bound is half the limit, so 500 is out and 499 is in. The
    // wire body follows the flag, while the empty body is refused even with the flag set.
    const std::array cases{
        Case{&Make<CATSchema_Body>(), true, false},
        Case{&withBox(SizeLimit), false, false},
        Case{&withBox(SizeLimit - 1), false, true},
        Case{&squareAt(SizeLimit / 2), false, false},
        Case{&squareAt(SizeLimit / 2 - 1), false, true},
        Case{&wireBody, false, false},
        Case{&wireBody, true, true},
    };
    for (const Case& selection : cases) {
        // The case number is worked out from the element's address within the array, so the loop
        // must go by reference and not by copy.
        SCOPED_TRACE(testing::Message() << "case " << &selection - cases.data());
        EXPECT_EQ(CATModelG_IsBodyToConvert(*selection.myBody, SizeLimit, selection.myCurvesAndPoints),
                  selection.myIsConverted);
    }
}

} // namespace
} // namespace tovan::test
