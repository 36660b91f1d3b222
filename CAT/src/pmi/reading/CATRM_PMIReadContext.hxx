#pragma once

#include "CATBase/models/CATBase_PMIData.hxx"
#include "schema/CATSchema_SpecObject.hxx"

#include <map>
#include <memory>

namespace tovan::internal {

//! A link between annotation entities, made once every entity is read.
class CATRM_BasePMILinkResolver
{
public:
    virtual ~CATRM_BasePMILinkResolver() = default;

    //! Turns the identifiers into entities of \a content.
    virtual void Resolve(const CATBase_PMIData& content) = 0;

    std::vector<std::uint32_t> myIdentifiers; //!< Of the objects linked to, in the order of the links.
};

//! Pairs each object of the drawing stream with the object of the main stream that links to it.
class CATRM_PMIIdMap
{
public:
    //! Adds nothing when either side already has a pair.
    void Add(std::uint32_t drawingIdentifier, std::uint32_t mainIdentifier);

    //! The main-stream identifier paired with a drawing-stream one, and the other way round.
    std::optional<std::uint32_t> FindMain(std::uint32_t drawingIdentifier) const;
    std::optional<std::uint32_t> FindDrawing(std::uint32_t mainIdentifier) const;

private:
    std::map<std::uint32_t, std::uint32_t> myMainByDrawing;
    std::map<std::uint32_t, std::uint32_t> myDrawingByMain;
};

//! The objects of one stream by identifier; the first of an identifier stays.
class CATRM_SpecObjectIndex
{
public:
    explicit CATRM_SpecObjectIndex(const CATSchema_SpecObjects& objects);

    const CATSchema_SpecObject* Find(std::uint32_t identifier) const;

private:
    std::unordered_map<std::uint32_t, const CATSchema_SpecObject*> myObjects;
};

//! What the readers of one part's annotations share.
struct CATRM_PMIReadContext
{
    CATRM_PMIReadContext(const CATSchema_SpecObjects& mainObjects, const CATSchema_SpecObjects& drawingObjects,
                         CATBase_PMIData& content);

    //! The object of the main stream that links to \a drawingObject, or null.
    const CATSchema_SpecObject* FindCounterpart(const CATSchema_SpecObject& drawingObject) const;

    //! The object of the drawing stream that \a mainObject links to, or null.
    const CATSchema_SpecObject* FindDrawingObject(const CATSchema_SpecObject& mainObject) const;

    void Queue(std::unique_ptr<CATRM_BasePMILinkResolver> resolver) { myResolvers.push_back(std::move(resolver)); }

    std::vector<std::unique_ptr<CATRM_BasePMILinkResolver>> myResolvers;
    const CATSchema_SpecObjects& myMainObjects;
    const CATSchema_SpecObjects& myDrawingObjects;
    CATRM_SpecObjectIndex myMainIndex;
    CATRM_SpecObjectIndex myDrawingIndex;
    CATRM_PMIIdMap myIdMap;
    CATBase_PMIData& myContent;
};

// Attribute look-ups that leave the output as it is when the attribute is missing or holds another type.

bool CATRM_GetSpecDouble(const CATSchema_SpecObject& object, std::string_view name, double& value);
bool CATRM_GetSpecInt(const CATSchema_SpecObject& object, std::string_view name, int& value);
bool CATRM_GetSpecDoubleList(const CATSchema_SpecObject& object, std::string_view name, std::vector<double>& values);
bool CATRM_GetSpecIntList(const CATSchema_SpecObject& object, std::string_view name, std::vector<int>& values);
bool CATRM_GetSpecStringList(const CATSchema_SpecObject& object, std::string_view name,
                             std::vector<CATSchema_SharedString>& values);
bool CATRM_GetSpecString(const CATSchema_SpecObject& object, std::string_view name, CATSchema_SharedString& value);

//! The objects that the links of an attribute of that name point to, in order; links to nothing are left out.
std::vector<const CATSchema_SpecObject*> CATRM_GetSpecAttributeValues(const CATSchema_SpecObject& object,
                                                                      std::string_view name);

//! The early attribute of that name, or null.
const CATSchema_SpecAttributeEarly* CATRM_FindEarlyAttribute(const CATSchema_SpecObject& object, std::string_view name);

//! The objects of \a objects whose type name is \a typeName, in order.
std::vector<const CATSchema_SpecObject*> CATRM_FindObjectsByName(const CATSchema_SpecObjects& objects,
                                                                 std::string_view typeName);

} // namespace tovan::internal
