/*
 * Builds feature objects directly, without encoding or reading a stream, and files them under the
 * main or the drawing list. The Add functions make an object and hand back a reference to it,
 * which the static functions then give attributes. Pair ties the two lists together by identifier
 * rather than by pointer.
 */
#include "support/PMIFixture.hxx"

namespace tovan::test {

using namespace internal;

namespace {

std::unique_ptr<CATSchema_SpecObject> MakeObject(std::uint32_t identifier, const std::string& typeName,
                                                 const std::string& secondName)
{
    CATSchema_SpecHeader header;
    header.myIdentifier = identifier;
    header.myTypeName = CATSchema_SharedString(typeName);
    // An empty second name falls back to the type name.
    header.mySecondName = CATSchema_SharedString(secondName.empty() ? typeName : secondName);
    return std::make_unique<CATSchema_SpecObject>(std::move(header));
}

} // namespace

PMIFixture::Object& PMIFixture::AddMain(std::uint32_t identifier, const std::string& typeName,
                                        const std::string& secondName)
{
    // The object has its own place on the heap, so the reference outlives later additions to the
    // list.
    return *myMain.emplace_back(MakeObject(identifier, typeName, secondName));
}

PMIFixture::Object& PMIFixture::AddDrawing(std::uint32_t identifier, const std::string& typeName)
{
    return *myDrawing.emplace_back(MakeObject(identifier, typeName, typeName));
}

PMIFixture::Object& PMIFixture::AddStringLiteral(std::uint32_t identifier, const std::string& text)
{
    CATSchema_SpecHeader header;
    header.myIdentifier = identifier;
    // The header gets an identifier but no type name.
    auto literal = std::make_unique<CATSchema_SpecLiteral>(std::move(header));
    literal->myValue.myContent = CATSchema_SharedString(text);
    return *myDrawing.emplace_back(std::move(literal));
}

void PMIFixture::Value(Object& object, const std::string& name, CATSchema_SpecValue value)
{
    auto attribute = std::make_unique<CATSchema_SpecAttributeWithValue>();
    attribute->myName = CATSchema_SharedString(name);
    attribute->myValue = std::move(value);
    object.myAttributes.push_back(std::move(attribute));
}

void PMIFixture::Links(Object& object, const std::string& name, const std::vector<const Object*>& targets)
{
    auto attribute = std::make_unique<CATSchema_SpecAttribute>();
    attribute->myName = CATSchema_SharedString(name);
    // Links take the addresses of their targets, so a target has to exist before the object that
    // links to it gets this attribute. An empty list still adds the attribute, without links.
    for (const Object* target : targets)
        attribute->myLinks.emplace_back(CATSchema_SpecObjectLink{target});
    object.myAttributes.push_back(std::move(attribute));
}

CATSchema_SpecAttributeEarly& PMIFixture::Early(Object& object, const std::string& name)
{
    auto attribute = std::make_unique<CATSchema_SpecAttributeEarly>();
    attribute->myName = CATSchema_SharedString(name);
    // Taken before the move, which leaves the pointer empty.
    auto& early = *attribute;
    object.myAttributes.push_back(std::move(attribute));
    return early;
}

void PMIFixture::Pair(Object& counterpart, const Object& drawingObject, std::vector<double> offsets)
{
    // The counterpart's type name picks the attribute: CATTPSView links through ViewBloc, any
    // other type through AnnotBloc.
    const bool isView = counterpart.myHeader.myTypeName == "CATTPSView";
    CATSchema_SpecAttributeEarly& link = Early(counterpart, isView ? "ViewBloc" : "AnnotBloc");
    // The identifier is copied here, so the drawing object needs its final one before the call.
    link.myFirstLinks.emplace_back(CATSchema_SpecExternalLink{drawingObject.myHeader.myIdentifier, nullptr});
    link.myReals = std::move(offsets);
}

} // namespace tovan::test
