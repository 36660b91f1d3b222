/*
 * Loads the expectations of the corpus, one JSON object per line, and keeps those whose path has
 * the wanted ending. A list that can't be opened gives no lines and so an empty result.
 */
#include "support/Corpus.hxx"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/property_tree/json_parser.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tovan::test {

std::string CorpusFolder()
{
    const char* folder = std::getenv("TOVAN_CORPUS");
    return folder ? folder : TOVAN_DEFAULT_CORPUS;
}

std::vector<CorpusDocument> CorpusDocuments(std::string_view extension)
{
    std::vector<CorpusDocument> documents;
    std::ifstream rows(CorpusFolder() + "/expected.jsonl");
    for (std::string line; std::getline(rows, line);) {
        CorpusDocument document;
        std::istringstream row(line);
        // A blank or malformed line makes this throw, which ends the whole load instead of
        // skipping the row.
        boost::property_tree::read_json(row, document.myExpected);
        document.myPath = CorpusFolder() + "/documents/" + document.myExpected.get<std::string>("path");
        if (boost::iends_with(document.myPath, extension))
            documents.push_back(std::move(document));
    }
    return documents;
}

} // namespace tovan::test
