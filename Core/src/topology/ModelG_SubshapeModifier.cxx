#include <tovan/topology/ModelG_SubshapeModifier.hxx>

#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_HShape.hxx>

namespace tovan {

ModelG_SubshapeModifier::ModelG_SubshapeModifier(ModelData_BRepRepresentation& target,
                                                 const Base_GeneratorV2& generator, const TopoDS_Shape& converted,
                                                 const TopoDS_Shape& added, Handle(ShapeBuild_ReShape) history)
    : myTarget(target), myGenerator(generator), myConverted(converted), myAdded(added), myHistory(std::move(history))
{
    TopExp::MapShapes(added, mySubshapes);
}

bool ModelG_SubshapeModifier::SetSource(const Base_HandledObject& entity)
{
    mySources.clear();
    const auto* made = dynamic_cast<const TopoDS_HShape*>(myGenerator.Find(entity).get());
    if (!made)
        return false;
    const TopoDS_Shape& shape = made->Shape();
    if (shape.IsSame(myConverted)) {
        mySources.push_back(myAdded);
    } else if (mySubshapes.Contains(shape)) {
        mySources.push_back(shape);
    } else if (myHistory) {
        // A shape that the repair split is replaced by several of its kind.
        for (TopExp_Explorer parts(myHistory->Value(shape), shape.ShapeType()); parts.More(); parts.Next()) {
            if (mySubshapes.Contains(parts.Current()))
                mySources.push_back(parts.Current());
        }
    }
    return !mySources.empty();
}

void ModelG_SubshapeModifier::SetName(const Base_UTF16String& name)
{
    for (const TopoDS_Shape& source : mySources)
        myTarget.Attributes(source).myName = name;
}

void ModelG_SubshapeModifier::SetPropertyTable(boost::intrusive_ptr<ModelData_PropertyTable> table)
{
    for (const TopoDS_Shape& source : mySources)
        myTarget.Attributes(source).myTable = table;
}

void ModelG_SubshapeModifier::SetAppearance(const ModelData_Appearance& appearance,
                                            ModelData_AppearanceRepository& appearances)
{
    const ModelData_AppearanceHandle stored = appearances.Insert(appearance);
    for (const TopoDS_Shape& source : mySources)
        myTarget.Attributes(source).myAppearance = stored;
}

} // namespace tovan
