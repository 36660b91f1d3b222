/*
 * Reads real documents from the corpus and checks that a part gets its PMI table only when the
 * reader is asked for it. The first two entries of a document's expected notes are the name and
 * the text of its first annotation.
 */
#include "support/Corpus.hxx"

#include <tovan/CAT_Reader.hxx>
#include <tovan/model/ModelData_Model.hxx>
#include <tovan/model/ModelData_SceneGraph.hxx>
#include <tovan/pmi/ModelData_PMI.hxx>

#include <gtest/gtest.h>

namespace tovan::test {
namespace {

//! The PMI table of the part that a real document becomes; null when it has none.
boost::intrusive_ptr<ModelData_PMITable> TableOf(const std::string& path, bool readPMI)
{
    CAT_Reader reader;
    reader.Parameters().ReadPMI() = readPMI;
    ModelData_Model model;
    if (!reader.ReadFile(path) || !reader.Transfer(model) || model.Roots().empty())
        return nullptr;
    const auto* part = dynamic_cast<const ModelData_Part*>(model.Roots().front().get());
    // The returned handle keeps the table alive after the reader and model are gone.
    return part ? part->PMI() : nullptr;
}

TEST(CATModelG_PMITableTest, PartsWithNotesGetTheirTableOnlyWhenAskedFor)
{
    SKIP_WITHOUT_CORPUS();
    int checked = 0;
    for (const CorpusDocument& document : CorpusDocuments(".CATPart")) {
        const auto notes = document.myExpected.get_child_optional("notes");
        if (!notes)
            continue;
        SCOPED_TRACE(document.myPath);
        // Null would also follow from a failed reading; the second call shows that the document
        // can be read.
        EXPECT_FALSE(TableOf(document.myPath, false));
        const auto table = TableOf(document.myPath, true);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->Records().size(), document.myExpected.get<std::size_t>("annotations"));
        const ModelData_PMIData& record = table->Records().front();
        EXPECT_EQ(record.Name().ToUTF8(), notes->front().second.data());
        EXPECT_EQ(record.GraphicalElement()->myTexts.front().myText, std::next(notes->begin())->second.data());
        EXPECT_EQ(table->Planes().size(), table->Records().size());
        ++checked;
    }
    // The number of corpus documents with notes, so that none is skipped unnoticed.
    EXPECT_EQ(checked, 9);
}

} // namespace
} // namespace tovan::test
