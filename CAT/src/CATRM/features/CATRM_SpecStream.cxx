/*
 * Reads the sections of a feature stream in stored order through one shared decoder position, so
 * each call must finish its section before the next starts. The external-link table comes first
 * because header links may refer to it by number.
 */
#include "CATRM/features/CATRM_SpecStream.hxx"

#include "CATRM/features/CATRM_SpecSections.hxx"

namespace tovan::internal {

CATSchema_SpecObjects CATRM_ReadSpecStream(Base_ByteView::Bytes stream, CATRM_SpecSelection selection,
                                           const CATSchema_DocumentProperty& documents)
{
    CATRM_OSMReadersContext context(CATRM_MakeView(stream, "feature stream"), selection, documents);
    CATRM_SpecDecoder& decoder = context.Decoder();

    decoder.SkipFrame();
    context.Links().ReadExternalLinkTable();
    decoder.SkipUnsigned();

    decoder.SkipFrame();
    CATSchema_SpecObjects objects = CATRM_ReadSpecObjects(context);

    // Both sections come last, so stopping before them leaves no later read misplaced.
    if (selection != CATRM_SpecSelection::Definitions) {
        decoder.SkipFrame();
        CATRM_ReadSpecContents(context, objects);
        decoder.SkipFrame();
        CATRM_ReadSpecNamedValues(decoder, objects);
    }
    context.ReportIncompleteEntries();
    return objects;
}

} // namespace tovan::internal
