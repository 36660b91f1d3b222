/*
 * Checks the property tables made for parts and product documents, starting from feature streams
 * written in memory. CATRM_ReadSpecStream turns a stream into objects, CATRM_ReadPropertyEntities
 * picks the entities from them, and CATModelG_MakePropertyTable builds the table, so the three
 * must run in this order. A part has two streams: the main one supplies the measures, the product
 * one the descriptive texts and the parameters.
 */
#include "CATBase/models/CATBase_PartModel.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "CATRM/properties/CATRM_PropertyEntities.hxx"
#include "modelgen/CATModelG_PropertyTableProvider.hxx"
#include "support/FeatureStreamWriter.hxx"
#include "support/LogCapture.hxx"

#include <gmock/gmock.h>

namespace tovan::test {
namespace {

using namespace internal;
using testing::ElementsAre;

using Property = ModelData_Property;

class PropertyTable : public testing::Test
{
protected:
    //! The table of a part whose product stream is \a product and whose main stream is \a main.
    std::vector<Property> TableOf(const FeatureStreamWriter& product, const FeatureStreamWriter& main)
    {
        // The objects and entities are replaced on each call, so a test may call TableOf
        // repeatedly.
        myPart.myFeatureObjects =
            CATRM_ReadSpecStream(product.Data(), CATRM_SpecSelection::Definitions, myPart.myStorageProperties);
        myPart.myObjects =
            CATRM_ReadSpecStream(main.Data(), CATRM_SpecSelection::Everything, myPart.myStorageProperties);
        myPart.myPropertyEntities = CATRM_ReadPropertyEntities(myPart.myFeatureObjects, myPart.myObjects);
        const auto table = CATModelG_MakePropertyTable(myPart);
        // A missing table becomes an empty list.
        return table ? table->Properties() : std::vector<Property>();
    }

    CATBase_PartModel myPart;
};

TEST_F(PropertyTable, ListsMeasuresThenTheProductThenItsParameters)
{
    FeatureStreamWriter product;
    // A literal with a part number, placed before the real product, must not be taken for it. It
    // is still listed as a parameter, with its value 1.
    product.AddLiteral("Decoy", 1).Value("_PartNumber", "not a product");
    product.AddFeature("Part1", "MechanicalPart")
        .Value("_PartNumber", "P-100")
        .Value("_Revision", "")
        .Value("_Definition", "Bracket")
        .Value("_Nomenclature", "BR")
        .Value("_DescriptionRef", "Holds the shaft")
        .Value("_Source", "Bought");
    product.AddLiteral("Volume", 9.0);
    product.AddLiteral("Count", 7);
    product.AddLiteral("Checked", true);
    product.AddLiteral("Owner", std::string("Ann"));
    FeatureStreamWriter main;
    // The measures come first and only from this stream, so Volume appears twice: 3.5 as a measure
    // and 9.0 as a parameter of the product. A mass of zero is left out, as is Length, which is no
    // measure. The text "12,5" is read with a decimal comma, and WetArea is listed as SurfaceArea.
    main.AddLiteral("Volume", 3.5);
    main.AddLiteral("Mass", 0.0);
    main.AddLiteral("WetArea", std::string("12,5"));
    main.AddLiteral("Length", 4.0);

    EXPECT_THAT(
        TableOf(product, main),
        ElementsAre(Property{"Volume", 3.5}, Property{"SurfaceArea", 12.5}, Property{"Name", Base_UTF16String("P-100")},
                    Property{"Definition", Base_UTF16String("Bracket")},
                    Property{"Nomenclature", Base_UTF16String("BR")},
                    Property{"Description", Base_UTF16String("Holds the shaft")},
                    Property{"Source", Base_UTF16String("Bought")}, Property{"Decoy", 1}, Property{"Volume", 9.0},
                    Property{"Count", 7}, Property{"Checked", 1}, Property{"Owner", Base_UTF16String("Ann")}));
}

TEST_F(PropertyTable, ReadsTheSourceWords)
{
    // Case matters: "made" gives Made, but "Made" gives no property.
    const std::vector<std::pair<std::string, std::vector<Property>>> cases = {
        {"made", {Property{"Source", Base_UTF16String("Made")}}},
        {"bought", {Property{"Source", Base_UTF16String("Bought")}}},
        {"Unknown", {}},
        {"Made", {}},
    };
    for (const auto& [word, expected] : cases) {
        SCOPED_TRACE(word);
        FeatureStreamWriter product;
        product.AddFeature("Part1", "MechanicalPart").Value("_Source", word).Value("_PartNumber", "P");
        std::vector<Property> properties = TableOf(product, FeatureStreamWriter());
        ASSERT_FALSE(properties.empty());
        // Removes the Name that comes from the part number, leaving the source alone to compare.
        properties.erase(properties.begin());
        EXPECT_EQ(properties, expected);
    }
}

TEST_F(PropertyTable, AValueThatIsNoNumberOrTextCostsOnlyItself)
{
    FeatureStreamWriter product;
    product.AddFeature("Part1", "MechanicalPart").Value("_PartNumber", 5).Value("_Definition", "Bracket");
    FeatureStreamWriter main;
    main.AddLiteral("Volume", std::string("about ten"));
    main.AddLiteral("Mass", std::string(""));
    // The number at the start counts, 2.5e1 = 25, and the unit after it is ignored.
    main.AddLiteral("WetArea", std::string("2.5e1 mm2"));

    const LogCapture log;
    EXPECT_THAT(TableOf(product, main),
                ElementsAre(Property{"SurfaceArea", 25.0}, Property{"Definition", Base_UTF16String("Bracket")}));
    // One line for each value dropped: Volume, Mass and the part number.
    EXPECT_EQ(log.Lines().size(), 3U);
}

TEST_F(PropertyTable, AProductDocumentHasNoMeasures)
{
    FeatureStreamWriter product;
    product.AddLiteral("Volume", 3.5);
    CATBase_ProductModel document;
    document.myObjects =
        CATRM_ReadSpecStream(product.Data(), CATRM_SpecSelection::Everything, document.myStorageProperties);
    document.myPropertyEntities = CATRM_ReadPropertyEntities(document.myObjects);
    // Without a main stream, the same literal Volume is a plain parameter.
    EXPECT_THAT(CATModelG_MakePropertyTable(document)->Properties(), ElementsAre(Property{"Volume", 3.5}));

    EXPECT_EQ(TableOf(FeatureStreamWriter(), FeatureStreamWriter()), std::vector<Property>())
        << "A part without properties gets no table";
}

} // namespace
} // namespace tovan::test
