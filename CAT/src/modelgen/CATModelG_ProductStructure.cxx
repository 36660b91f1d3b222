/*
 * Builds the tree of a product while walking it, and hands each element to a derived class through
 * Enter and Leave. Control alternates between Walk and Accept: an assembly first gets its
 * instances, an instance gets what it places, and Accept leads back into the Walk overload for
 * that content. The stack of open assemblies serves to refuse loops and to find the document
 * against which a reference is resolved. The elements made on the way belong to the visitor, so
 * the tree must not be used after it is gone.
 */
#include "modelgen/CATModelG_ProductStructure.hxx"

#include "CATBase/references/CATBase_LinkPaths.hxx"
#include "modelgen/CATModelG_InstanceValues.hxx"
#include "modelgen/CATModelG_ProductNames.hxx"

#include <tovan/base/Base_Logger.hxx>

#include <boost/container_hash/hash.hpp>

namespace tovan::internal {
namespace {

namespace Names = CATModelG_ProductNames;

//! Products nest no deeper than this; a deeper one is taken for a loop that the names do not show.
constexpr std::size_t MaxProductDepth = 64;

// Only an assembly yields a name here, so the key of a file rests on its kind and path alone. The
// document name keeps apart two products of the same name that are defined inside different
// documents.
Base_UTF16String DocumentOf(const CATModelG_ProductStructureElement& element)
{
    const auto* assembly = dynamic_cast<const CATModelG_Assembly*>(&element);
    return assembly && assembly->myDocument ? assembly->myDocument->myFileName : Base_UTF16String();
}

} // namespace

void CATModelG_Assembly::Accept(CATModelG_ProductStructureVisitor& visitor)
{
    visitor.Walk(*this);
}

void CATModelG_Instance::Accept(CATModelG_ProductStructureVisitor& visitor)
{
    visitor.Walk(*this);
}

// typeid reads the dynamic type, so a part and a .cgr file of the same name get different keys
// although both arrive as the base class.
CATModelG_ElementKey::CATModelG_ElementKey(const CATModelG_ProductStructureElement& element)
    : myKind(typeid(element)), myName(element.myName), myDocument(DocumentOf(element))
{}

std::size_t CATModelG_ElementKeyHash::operator()(const CATModelG_ElementKey& key) const
{
    std::size_t hash = key.myKind.hash_code();
    boost::hash_combine(hash, Base_UTF16StringHash()(key.myName));
    boost::hash_combine(hash, Base_UTF16StringHash()(key.myDocument));
    return hash;
}

// Leave is called even when Enter declines, so a derived class may push in Enter and pop in Leave
// without checking the answer.
void CATModelG_ProductStructureVisitor::Walk(CATModelG_Assembly& assembly)
{
    // The assembly is on the stack before its instances are walked, so that IsRefused sees it as
    // an ancestor of whatever they place.
    myOpenAssemblies.push_back(&assembly);
    if (Enter(assembly)) {
        BuildInstances(assembly);
        for (CATModelG_ProductStructureElement* child : assembly.myChildren)
            child->Accept(*this);
    }
    Leave(assembly);
    myOpenAssemblies.pop_back();
}

void CATModelG_ProductStructureVisitor::Walk(CATModelG_Instance& instance)
{
    // Returning before Enter keeps the calls paired: a skipped instance gets neither Enter nor
    // Leave.
    if (!myOptions.myImportHiddenObjects && !CATModelG_IsInstanceVisible(instance.myInstanceObject))
        return;
    const bool descends = Enter(instance);
    // Set anew for each instance, because walking an earlier sibling leaves it at a deeper
    // assembly. If A places B and then C, the instances of B set it to B, and it must be A again
    // before C is resolved.
    myCurrentAssembly = myOpenAssemblies.back();
    instance.myContent = BuildContent(instance);
    if (descends && instance.myContent)
        instance.myContent->Accept(*this);
    Leave(instance);
}

// Parts and .cgr files land here, as no closer overload fits them. The answer of Enter is ignored
// because a file has nothing below it.
void CATModelG_ProductStructureVisitor::Walk(CATModelG_ProductStructureElement& file)
{
    Enter(file);
    Leave(file);
}

template <typename Element, typename... Arguments>
Element* CATModelG_ProductStructureVisitor::Make(Arguments&&... arguments)
{
    auto element = std::make_unique<Element>(std::forward<Arguments>(arguments)...);
    Element* made = element.get();
    // Growth of the vector moves the owning pointers, not the elements, so the raw pointers held
    // in the tree and on the stack stay valid.
    myElements.push_back(std::move(element));
    return made;
}

void CATModelG_ProductStructureVisitor::BuildInstances(CATModelG_Assembly& assembly)
{
    if (!assembly.myRootObject)
        return;
    const auto links = CATRM_FindSpecLinks(*assembly.myRootObject, Names::InstanceList);
    const auto contexts = assembly.myReferencingInstance
                              ? CATRM_FindSpecLinks(*assembly.myReferencingInstance, Names::InstanceList)
                              : std::span<const CATSchema_SpecLink>();
    // The two lists are matched by position, which means something only when their lengths agree.
    // With 3 instances and 2 contexts, all three instances get a null context.
    const bool paired = !contexts.empty() && contexts.size() == links.size();
    for (std::size_t i = 0; i < links.size(); ++i) {
        // A link without an object is skipped, but the index still advances for both lists, so the
        // later pairs stay aligned.
        if (const CATSchema_SpecObject* instance = links[i].Object())
            assembly.myChildren.push_back(Make<CATModelG_Instance>(*instance, paired ? contexts[i].Object() : nullptr));
    }
}

CATModelG_ProductStructureElement* CATModelG_ProductStructureVisitor::BuildContent(const CATModelG_Instance& instance)
{
    const CATSchema_SpecLink& reference = instance.myInstanceObject.myFirstContentLink;
    // A link to another document is decided by that document's kind, and kinds other than product
    // and part place nothing. Otherwise the reference is followed to an object of the same
    // document below.
    if (const CATSchema_SpecExternalLink* external = reference.External(); external && external->myDocument) {
        switch (external->myDocument->myDocumentKind) {
        case CATSchema_DocumentKind::Product:
            return BuildProduct(*external->myDocument);
        case CATSchema_DocumentKind::Part:
            return BuildFile<CATBase_PartModel>(*external->myDocument);
        default:
            return nullptr;
        }
    }
    const CATSchema_SpecObject* product = reference.Object();
    if (!product)
        return nullptr;
    if (const CATSchema_SymbolProperty* graphics = CATModelG_FindCGRReference(*product))
        return BuildFile<CATBase_CGRModel>(*graphics);
    // A product defined inside a document shares the document of the current assembly. The
    // instance is passed along because BuildInstances reads the contexts of the new assembly's
    // children from it.
    auto* assembly = Make<CATModelG_Assembly>(Base_UTF16String(product->myHeader.myTypeName.View()), product,
                                              myCurrentAssembly->myDocument, &instance.myInstanceObject);
    return IsRefused(*assembly) ? nullptr : assembly;
}

CATModelG_ProductStructureElement*
CATModelG_ProductStructureVisitor::BuildProduct(const CATSchema_SymbolProperty& target)
{
    const Base_UTF16String path = ResolveComponentPath(target);
    // A product that is not found or not readable still becomes an assembly, so it keeps its place
    // in the structure; without a root object it gets no children.
    if (path.IsEmpty())
        return Make<CATModelG_Assembly>(Base_UTF16String(), nullptr, nullptr);
    const auto* product = dynamic_cast<const CATBase_ProductModel*>(myRepository.GetModel(path).get());
    if (!product)
        return Make<CATModelG_Assembly>(path, nullptr, nullptr);
    auto* assembly = Make<CATModelG_Assembly>(product->myFileName, CATModelG_FindRootElement(*product), product);
    return IsRefused(*assembly) ? nullptr : assembly;
}

template <typename Document>
CATModelG_ProductStructureElement* CATModelG_ProductStructureVisitor::BuildFile(const CATSchema_SymbolProperty& target)
{
    const Base_UTF16String path = ResolveComponentPath(target);
    // Stays null when the path is empty, and the cast also gives null for a model of another kind.
    // The file element is made in each case.
    std::shared_ptr<const Document> document;
    if (!path.IsEmpty())
        document = std::dynamic_pointer_cast<const Document>(myRepository.GetModel(path));
    return Make<CATModelG_File<Document>>(path, std::move(document));
}

Base_UTF16String CATModelG_ProductStructureVisitor::ResolveComponentPath(const CATSchema_SymbolProperty& target)
{
    Base_UTF16String path = CATBase_ResolveExternalLinkPath(target, myCurrentAssembly->myDocument);
    // The stored path is reported because there is no resolved one to name.
    if (path.IsEmpty())
        myRepository.AddMissingComponent(target.myStoredPath);
    return path;
}

bool CATModelG_ProductStructureVisitor::IsRefused(const CATModelG_Assembly& assembly) const
{
    // Keys are compared, not pointers, since each reference makes a new assembly object. If A
    // places B and B places A, the second A has the key of the open first one and is refused. The
    // depth test counts the open ancestors: with 63 open the assembly is accepted, with 64 it is
    // refused.
    const CATModelG_ElementKey key(assembly);
    const bool loops = std::ranges::any_of(
        myOpenAssemblies, [&](const CATModelG_Assembly* open) { return CATModelG_ElementKey(*open) == key; });
    if (!loops && myOpenAssemblies.size() < MaxProductDepth)
        return false;
    Base_LogError("The product " + assembly.myName + (loops ? " contains itself" : " lies too deep") +
                  "; it is left out");
    myRepository.AddMissingComponent(assembly.myName);
    return true;
}

const CATSchema_SpecObject* CATModelG_FindRootElement(const CATBase_ProductModel& product)
{
    // The presence of the mark decides; its value is not read.
    const auto root = std::ranges::find_if(product.myObjects, [](const auto& object) {
        return CATRM_FindNamedValue(*object, Names::RootMark) != nullptr;
    });
    return root == product.myObjects.end() ? nullptr : root->get();
}

// Follows bag, representation and shapes, and gives up at the first that is missing. Only the
// first shape counts: if it leads to a document of another kind, the answer is null and
// BuildContent makes an assembly instead.
const CATSchema_SymbolProperty* CATModelG_FindCGRReference(const CATSchema_SpecObject& product)
{
    const CATSchema_SpecObject* bag = CATRM_FindLinkedObject(product, Names::RepresentationBag);
    const CATSchema_SpecObject* representation = bag ? CATRM_FindLinkedObject(*bag, Names::Representations) : nullptr;
    const auto* shapes =
        representation ? CATRM_FindSpecValue<std::vector<CATSchema_SpecExternalLink>>(*representation, Names::Shapes)
                       : nullptr;
    if (!shapes || shapes->empty())
        return nullptr;
    const CATSchema_SymbolProperty* target = shapes->front().myDocument;
    return target && target->myDocumentKind == CATSchema_DocumentKind::CGR ? target : nullptr;
}

} // namespace tovan::internal
