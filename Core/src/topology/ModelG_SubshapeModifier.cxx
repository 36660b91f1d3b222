#include <tovan/topology/ModelG_SubshapeModifier.hxx>

#include <TopExp.hxx>
#include <TopoDS_HShape.hxx>

namespace tovan {

ModelG_SubshapeModifier::ModelG_SubshapeModifier(ModelData_BRepRepresentation& target,
                                                 const Base_GeneratorV2& generator, const TopoDS_Shape& converted,
                                                 const TopoDS_Shape& added)
    : myTarget(target), myGenerator(generator), myConverted(converted), myAdded(added)
{
    TopExp::MapShapes(added, mySubshapes);
}

bool ModelG_SubshapeModifier::SetSource(const Base_HandledObject& entity)
{
    mySource.Nullify();
    const auto* made = dynamic_cast<const TopoDS_HShape*>(myGenerator.Find(entity).get());
    if (!made)
        return false;
    if (made->Shape().IsSame(myConverted))
        mySource = myAdded;
    else if (mySubshapes.Contains(made->Shape()))
        mySource = made->Shape();
    return !mySource.IsNull();
}

void ModelG_SubshapeModifier::SetName(const Base_UTF16String& name)
{
    if (!mySource.IsNull())
        myTarget.Attributes(mySource).myName = name;
}

void ModelG_SubshapeModifier::SetPropertyTable(boost::intrusive_ptr<ModelData_PropertyTable> table)
{
    if (!mySource.IsNull())
        myTarget.Attributes(mySource).myTable = std::move(table);
}

void ModelG_SubshapeModifier::SetAppearance(const ModelData_Appearance& appearance,
                                            ModelData_AppearanceRepository& appearances)
{
    if (!mySource.IsNull())
        myTarget.Attributes(mySource).myAppearance = appearances.Insert(appearance);
}

} // namespace tovan
