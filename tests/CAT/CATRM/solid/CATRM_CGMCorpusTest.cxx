/*
 * Reads the corpus's .CATPart files end to end and fails for each record that the reader leaves
 * partly unread. One part model per file is filled in three steps: the records of the
 * solid-modeller stream, then the record index linked against them, then the bodies named by the
 * body list. The totals are printed and not checked.
 */
#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/container/CATRM_MappedDocument.hxx"
#include "CATRM/container/CATRM_StorageMap.hxx"
#include "CATRM/parsers/CATRM_DocumentNames.hxx"
#include "CATRM/solid/CATRM_BodyList.hxx"
#include "CATRM/solid/CATRM_CGMStream.hxx"
#include "CATRM/solid/CATRM_RecordIndex.hxx"
#include "support/Corpus.hxx"

#include <gtest/gtest.h>

#include <iostream>

namespace tovan::test {
namespace {

using namespace internal;
namespace Names = CATRM_DocumentNames;

TEST(CGMCorpus, EveryRecordOfEveryRealPartIsReadToItsLastByte)
{
    SKIP_WITHOUT_CORPUS();
    std::size_t parts = 0;
    std::size_t bodies = 0;
    std::size_t records = 0;
    std::size_t skipped = 0;
    std::size_t indexRecords = 0;
    for (const CorpusDocument& document : CorpusDocuments(".CATPart")) {
        if (!document.IsReadable())
            continue;
        SCOPED_TRACE(document.myPath);
        const CATRM_MappedDocument file = CATRM_MapFile(document.myPath);
        const CATRM_StorageMap storages = CATRM_MapStorages(file);
        const CATRM_StreamBytes stream = CATRM_ReadNamedStream(storages, Names::SolidModellerStorage);
        CATBase_PartModel part;
        const CATRM_CGMRecordReport report = CATRM_CGMParseStream(
            CATRM_MakeView(stream, "stream"), {.myIsEverything = true}, part, Base_ProgressStatus());
        const CATRM_StreamBytes index = CATRM_ReadNamedStream(storages, Names::RecordIndexStorage);
        // Link() works on the part that the parse above has filled, so the records have to be read
        // first.
        CATRM_RecordIndex(CATRM_MakeView(index, "index"), part).Link();
        indexRecords += part.myBrpEntries.size() + part.myBrpObjects.size();
        const CATRM_StreamBytes list = CATRM_ReadNamedStream(storages, Names::BodyListStorage);
        CATRM_CollectBodies(CATRM_ReadBodyList(CATRM_MakeView(list, "list")), part);
        // ADD_FAILURE does not end the test, so one run can name the leftover records of many
        // files; the trace above adds the path.
        for (const CATRM_CGMLeftover& leftover : report.myLeftovers) {
            ADD_FAILURE() << "record " << leftover.myID << " of type " << leftover.myType << " leaves "
                          << leftover.myUnreadBytes << " bytes";
        }
        // Reached only by a file that passed all three steps: unreadable ones are left out, and an
        // exception ends the test.
        ++parts;
        bodies += part.myBodies.size();
        records += report.myReadCount;
        skipped += report.mySkippedCount;
    }
    std::cout << parts << " parts, " << bodies << " bodies, " << records << " records read, " << skipped << " skipped, "
              << indexRecords << " records in the indices\n";
}

} // namespace
} // namespace tovan::test
