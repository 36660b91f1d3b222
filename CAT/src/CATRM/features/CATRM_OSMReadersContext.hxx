#pragma once

#include "CATBase/CATBase_Exception.hxx"
#include "CATRM/features/CATRM_SpecLinkReader.hxx"
#include "CATRM/features/CATRM_SpecStream.hxx"

namespace tovan::internal {

//! What the readers of the sections of one feature stream share.
class CATRM_OSMReadersContext
{
public:
    CATRM_OSMReadersContext(Base_ByteView view, CATRM_SpecSelection selection,
                            const CATSchema_DocumentProperty& documents)
        : myDecoder(view), myLinks(myDecoder, documents), mySelection(selection)
    {}

    CATRM_OSMReadersContext(const CATRM_OSMReadersContext&) = delete;
    CATRM_OSMReadersContext& operator=(const CATRM_OSMReadersContext&) = delete;

    CATRM_SpecDecoder& Decoder() { return myDecoder; }
    CATRM_SpecLinkReader& Links() { return myLinks; }

    //! Whether the content and the early attributes of \a object are wanted.
    bool WantsDetailsOf(const CATSchema_SpecObject& object) const;

    //! Calls \a read for the rest of an entry. In the framed layout, where the next entry can be found regardless, a
    //! failure costs only what \a read had not yet reached.
    template <typename Read>
    void ReadRestOfEntry(Read read)
    {
        try {
            read();
        } catch (const CATRM_InvalidSource& failure) {
            if (!myDecoder.IsFramed())
                throw;
            if (myIncompleteCount++ == 0)
                myFirstFailure = failure.what();
        }
    }

    //! Logs one line about those failures, if there were any.
    void ReportIncompleteEntries() const;

private:
    CATRM_SpecDecoder myDecoder;
    CATRM_SpecLinkReader myLinks;
    CATRM_SpecSelection mySelection;
    std::size_t myIncompleteCount = 0;
    std::string myFirstFailure;
};

} // namespace tovan::internal
