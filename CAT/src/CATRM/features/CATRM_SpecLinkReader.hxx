#pragma once

#include "CATRM/features/CATRM_SpecDecoder.hxx"
#include "schema/CATSchema_SpecObject.hxx"

namespace tovan::internal {

//! Reads the links of a feature stream and finds what they lead to.
class CATRM_SpecLinkReader
{
public:
    //! \param documents what external links refer to
    CATRM_SpecLinkReader(CATRM_SpecDecoder& decoder, const CATSchema_DocumentProperty& documents);

    void ReadExternalLinkTable();

    //! Makes \a objects the targets of the object links that are read from now on.
    void IndexObjects(const CATSchema_SpecObjects& objects);

    //! An external link that is known not to be absent.
    CATSchema_SpecExternalLink ReadExternalLink();

    //! An object link or an external link.
    CATSchema_SpecLink ReadLink();

    //! The link that follows an object's header.
    CATSchema_SpecLink ReadHeaderLink();

    //! The link from an object to its reference, which newer streams may take from the external-link table.
    CATSchema_SpecLink ReadReferenceLink();

private:
    //! Targets by number, sorted; of equal numbers the first stored comes first.
    template <typename Target>
    using Index = std::vector<std::pair<std::uint32_t, const Target*>>;

    bool HasExternalLinkTable() const { return myDecoder.Version() >= 35; }
    void SkipOldExternalLinkTable();
    CATSchema_SpecLink ReadOldHeaderLink();
    CATSchema_SpecLink ReadLinkByNumber();
    CATSchema_SpecLink ReadObjectLink();
    const CATSchema_SpecObject* FindObject(std::uint32_t number) const;
    void SkipPathLink();

    CATRM_SpecDecoder& myDecoder;
    std::vector<CATSchema_SpecLink> myExternalLinks;
    Index<CATSchema_SymbolProperty> myDocuments;
    Index<CATSchema_SpecObject> myObjects;
    std::vector<const CATSchema_SpecObject*> myObjectsByNumber; //!< Empty unless the numbers are dense.
};

} // namespace tovan::internal
