#pragma once

#include "CATBase/models/CATBase_CGRModel.hxx"
#include "CATBase/models/CATBase_PartModel.hxx"
#include "CATBase/references/CATBase_ExternalReferencesRepository.hxx"
#include "modelgen/CATModelG_TransferOptions.hxx"

#include <typeindex>

// A product's tree of assemblies, instances, parts and .cgr files. A walk builds it one level ahead of itself: the
// instances of an assembly when the assembly is entered, what an instance places when the instance is entered. So
// the documents below hidden instances, or below elements met before, are never loaded.

namespace tovan::internal {

class CATModelG_ProductStructureVisitor;

class CATModelG_ProductStructureElement
{
public:
    explicit CATModelG_ProductStructureElement(Base_UTF16String name) : myName(std::move(name)) {}
    CATModelG_ProductStructureElement(const CATModelG_ProductStructureElement&) = delete;
    CATModelG_ProductStructureElement& operator=(const CATModelG_ProductStructureElement&) = delete;
    virtual ~CATModelG_ProductStructureElement() = default;

    virtual void Accept(CATModelG_ProductStructureVisitor& visitor) = 0;

    Base_UTF16String myName;
};

//! A product: the root of a product document, or a product defined inside one.
class CATModelG_Assembly final : public CATModelG_ProductStructureElement
{
public:
    CATModelG_Assembly(Base_UTF16String name, const CATSchema_SpecObject* rootObject,
                       const CATBase_ProductModel* document, const CATSchema_SpecObject* referencingInstance = nullptr)
        : CATModelG_ProductStructureElement(std::move(name)), myRootObject(rootObject), myDocument(document),
          myReferencingInstance(referencingInstance)
    {}

    void Accept(CATModelG_ProductStructureVisitor& visitor) override;

    std::vector<CATModelG_ProductStructureElement*> myChildren; //!< Instances, in the order of the product's list.
    const CATSchema_SpecObject* myRootObject;                   //!< Null when the document is missing.
    const CATBase_ProductModel* myDocument;                     //!< Null when missing.

    //! The instance of the same document through which a product defined inside it was reached; otherwise null.
    const CATSchema_SpecObject* myReferencingInstance;
};

//! A placement of what the instance object refers to. Its name is always empty.
class CATModelG_Instance final : public CATModelG_ProductStructureElement
{
public:
    CATModelG_Instance(const CATSchema_SpecObject& instanceObject, const CATSchema_SpecObject* contextObject)
        : CATModelG_ProductStructureElement({}), myInstanceObject(instanceObject), myContextObject(contextObject)
    {}

    void Accept(CATModelG_ProductStructureVisitor& visitor) override;

    CATModelG_ProductStructureElement* myContent = nullptr; //!< Null until entered, and when it places nothing.
    const CATSchema_SpecObject& myInstanceObject;

    //! The matching instance object of the instance that placed this one's product, whose position holds first.
    const CATSchema_SpecObject* myContextObject;
};

//! A part or .cgr file, named by its path on this machine; empty when it was not found.
template <typename Document>
class CATModelG_File final : public CATModelG_ProductStructureElement
{
public:
    CATModelG_File(Base_UTF16String path, std::shared_ptr<const Document> document)
        : CATModelG_ProductStructureElement(std::move(path)), myDocument(std::move(document))
    {}

    void Accept(CATModelG_ProductStructureVisitor& visitor) override;

    std::shared_ptr<const Document> myDocument; //!< Null when the file could not be read or is of another kind.
};

using CATModelG_Part = CATModelG_File<CATBase_PartModel>;
using CATModelG_CGR = CATModelG_File<CATBase_CGRModel>;

//! What makes two elements the same, so that they become one element of the model: their kind, their name and,
//! for an assembly, the file of its document. Instances are never the same as another.
struct CATModelG_ElementKey
{
    explicit CATModelG_ElementKey(const CATModelG_ProductStructureElement& element);

    bool operator==(const CATModelG_ElementKey&) const = default;

    std::type_index myKind;
    Base_UTF16String myName;
    Base_UTF16String myDocument;
};

struct CATModelG_ElementKeyHash
{
    std::size_t operator()(const CATModelG_ElementKey& key) const;
};

//! Walks a product structure and builds it as it goes. What is done with each element is the derived class's.
class CATModelG_ProductStructureVisitor
{
public:
    CATModelG_ProductStructureVisitor(CATBase_ExternalReferencesRepository& repository,
                                      const CATModelG_TransferOptions& options)
        : myRepository(repository), myOptions(options)
    {}
    CATModelG_ProductStructureVisitor(const CATModelG_ProductStructureVisitor&) = delete;
    CATModelG_ProductStructureVisitor& operator=(const CATModelG_ProductStructureVisitor&) = delete;
    virtual ~CATModelG_ProductStructureVisitor() = default;

    void Walk(CATModelG_Assembly& assembly);

    //! Walks nothing of an instance that is hidden, unless hidden objects are imported.
    void Walk(CATModelG_Instance& instance);

    void Walk(CATModelG_ProductStructureElement& file);

protected:
    //! Answers whether to walk below the element.
    virtual bool Enter(CATModelG_ProductStructureElement& element) = 0;
    virtual void Leave(CATModelG_ProductStructureElement& element) = 0;

private:
    template <typename Element, typename... Arguments>
    Element* Make(Arguments&&... arguments);

    void BuildInstances(CATModelG_Assembly& assembly);
    CATModelG_ProductStructureElement* BuildContent(const CATModelG_Instance& instance);
    CATModelG_ProductStructureElement* BuildProduct(const CATSchema_SymbolProperty& target);
    template <typename Document>
    CATModelG_ProductStructureElement* BuildFile(const CATSchema_SymbolProperty& target);
    Base_UTF16String ResolveComponentPath(const CATSchema_SymbolProperty& target);

    //! Whether the assembly may not be placed where the walk is: it would contain itself, or lie too deep.
    bool IsRefused(const CATModelG_Assembly& assembly) const;

    std::vector<CATModelG_Assembly*> myOpenAssemblies;
    std::vector<std::unique_ptr<CATModelG_ProductStructureElement>> myElements;
    CATBase_ExternalReferencesRepository& myRepository;
    CATModelG_Assembly* myCurrentAssembly = nullptr; //!< The innermost open assembly while an instance is built.
    CATModelG_TransferOptions myOptions;
};

template <typename Document>
void CATModelG_File<Document>::Accept(CATModelG_ProductStructureVisitor& visitor)
{
    visitor.Walk(*this);
}

//! The product's root object: the first that is marked as such; null when none is.
const CATSchema_SpecObject* CATModelG_FindRootElement(const CATBase_ProductModel& product);

//! The .cgr file that a product of the same document is only a shape of; null when it is none.
const CATSchema_SymbolProperty* CATModelG_FindCGRReference(const CATSchema_SpecObject& product);

} // namespace tovan::internal
