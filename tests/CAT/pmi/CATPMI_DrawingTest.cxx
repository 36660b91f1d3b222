/*
 * Reads drawings of the test corpus and compares what their views hold with the figures recorded
 * beside each document. ReadDrawing turns a path into PMI data, Collect walks the views of that
 * data into a DrawingContents, and the test compares the tallies, then converts the same data into
 * a table and counts the records that draw something. Values, characteristics and labels are
 * compared by position, so the recorded lists must follow the order in which the views link their
 * annotations.
 */
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"
#include "CATRM/features/CATRM_StdStream.hxx"
#include "CATRM/parsers/CATRM_DocumentOpening.hxx"
#include "pmi/entities/CATPMISchema_Entities.hxx"
#include "pmi/graphics/CATPMIG_AnnotationConverter.hxx"
#include "pmi/reading/CATRM_ReadPMI.hxx"
#include "support/Corpus.hxx"

#include <gtest/gtest.h>

#include <map>

namespace tovan::internal {
namespace {

//! What a drawing's views hold, counted as the corpus counts it.
struct DrawingContents
{
    // Keyed by the same words that the test looks up in the recorded figures; a kind that was
    // never met has no entry, not a zero.
    std::map<std::string, int> myCounts;
    std::vector<double> myDimensionValues;
    std::vector<std::vector<int>> myCharacteristics;
    std::vector<std::string> myDatumLabels;
    std::size_t myDrawnKinds = 0; //!< Annotations of the kinds that are drawn, that have something to draw.
};

// Goes through the links of the views, not through the map of entities, so an annotation that two
// views link counts twice.
DrawingContents Collect(const CATBase_PMIData& content)
{
    DrawingContents found;
    for (const auto& view : content.myViews) {
        for (const CATPMISchema_Handle& entity : view->myLinkedEntities) {
            // An empty handle fails each of the casts and ends in the last branch, where it is
            // skipped.
            if (const auto* text = dynamic_cast<const CATPMISchema_Text*>(entity.get())) {
                // Counted before the check for content: an empty text raises the count of texts
                // but not that of drawn annotations.
                ++found.myCounts["text"];
                // A text of empty paragraphs and no leader draws nothing.
                if (std::ranges::none_of(text->myText, &CATPMISchema_TextRun::HasContent) && text->myLeaders.empty())
                    continue;
            } else if (const auto* dimension = dynamic_cast<const CATPMISchema_Dimension*>(entity.get())) {
                ++found.myCounts["dimension"];
                found.myDimensionValues.push_back(dimension->myValue);
            } else if (const auto* tolerance = dynamic_cast<const CATPMISchema_Tolerance*>(entity.get())) {
                ++found.myCounts["tolerance"];
                found.myCharacteristics.push_back(tolerance->myCharacteristicCodes);
            } else if (const auto* datum = dynamic_cast<const CATPMISchema_DatumFeatureDrw*>(entity.get())) {
                ++found.myCounts["datum feature"];
                found.myDatumLabels.insert(found.myDatumLabels.end(), datum->myLabels.begin(), datum->myLabels.end());
            } else {
                continue;
            }
            ++found.myDrawnKinds;
        }
    }
    return found;
}

CATBase_PMIData ReadDrawing(const std::string& path)
{
    const CATRM_MappedDocument file = CATRM_MapFile(Base_UTF16String(path));
    const CATRM_StorageMap storages = CATRM_OpenDocument(file, Base_UTF16String(path));
    const CATSchema_DocumentProperty documents = CATRM_ReadDocumentProperty(storages, "CATDrawing");
    const CATSchema_SpecObjects drawingObjects = CATRM_ReadSpecStream(CATRM_ReadNamedStream(storages, "CATDrwCont"),
                                                                      CATRM_SpecSelection::Annotations, documents);
    CATBase_PMIData content;
    content.myTypeDefinitions = CATRM_BuildStdPtree(CATRM_ReadNamedStream(storages, "CATStdCont"));
    // A drawing is read without part objects, so the first list stays empty.
    CATRM_ReadPMIViewsAndCaptures({}, drawingObjects, content);
    return content;
}

TEST(CATPMI_DrawingTest, FindsWhatDrawingsHold)
{
    SKIP_WITHOUT_CORPUS();
    const auto drawings = test::CorpusDocuments(".CATDrawing");
    int checked = 0;
    for (const test::CorpusDocument& document : drawings) {
        const auto expected = document.myExpected.get_child_optional("drawing");
        if (!expected)
            continue;
        SCOPED_TRACE(document.myPath);
        const CATBase_PMIData content = ReadDrawing(document.myPath);
        const DrawingContents found = Collect(content);
        // The map is const here, which rules out operator[]; a kind missing on either side reads
        // as 0.
        for (const std::string kind : {"text", "dimension", "tolerance", "datum feature"})
            EXPECT_EQ(found.myCounts.contains(kind) ? found.myCounts.at(kind) : 0, expected->get(kind, 0)) << kind;

        std::vector<double> values;
        for (const auto& [_, value] : expected->get_child("dimension_values"))
            values.push_back(value.get_value<double>());
        // Must stop here on a mismatch, as the loop below indexes both lists by the size of one.
        // It also ends the test for the documents that follow.
        ASSERT_EQ(found.myDimensionValues.size(), values.size());
        // The margin is relative above 1 and absolute below: 250 may differ by 0.25, 0.2 by 0.001.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(found.myDimensionValues[i], values[i], 1e-3 * std::max(1.0, std::abs(values[i]))) << i;

        std::vector<std::vector<int>> characteristics;
        for (const auto& [_, row] : expected->get_child("characteristics")) {
            // The row is added before its cells, so a tolerance recorded without codes still takes
            // its place as an empty list.
            characteristics.emplace_back();
            for (const auto& cell : row)
                characteristics.back().push_back(cell.second.get_value<int>());
        }
        EXPECT_EQ(found.myCharacteristics, characteristics);

        std::vector<std::string> labels;
        for (const auto& [_, label] : expected->get_child("datum_labels"))
            labels.push_back(label.data());
        EXPECT_EQ(found.myDatumLabels, labels);

        ModelData_PMITable table;
        CATPMIG_FillPMITable(content, table);
        std::size_t drawn = 0;
        for (const ModelData_PMIData& record : table.Records())
            drawn += record.IsEmpty() ? 0 : 1;
        EXPECT_EQ(drawn, found.myDrawnKinds);
        ++checked;
    }
    // Keeps the test from passing when no document carries recorded figures. A further drawing
    // with a "drawing" entry needs this number raised.
    EXPECT_EQ(checked, 3);
}

} // namespace
} // namespace tovan::internal
