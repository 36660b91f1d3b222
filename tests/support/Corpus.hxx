#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace tovan::test {

//! A real document, and what a reader must find in it.
struct CorpusDocument
{
    std::string myPath;
    boost::property_tree::ptree myExpected; //!< Its row of expected.jsonl.

    bool IsReadable() const { return myExpected.get<std::string>("outcome") == "read"; }
};

//! The folder that TOVAN_CORPUS names, or ../shared/corpus beside the project.
std::string CorpusFolder();

//! The documents whose names end with \a extension, in any letter case; none when the corpus is absent.
std::vector<CorpusDocument> CorpusDocuments(std::string_view extension = "");

} // namespace tovan::test

#define SKIP_WITHOUT_CORPUS()                                                                                          \
    if (tovan::test::CorpusDocuments().empty())                                                                        \
    GTEST_SKIP() << "There is no corpus in " << tovan::test::CorpusFolder()
