/*
 * Finds the shapes that stand for a source entity in the added body and writes names, property
 * tables and appearances to their attributes. SetSource has to come first: it fills mySources, and
 * the setters then go through that list. Where SetSource returned false the list is empty, and the
 * setters mark no shape.
 */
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
    // The converted body as a whole stands for the added one, whatever the repair made of it, so
    // this is settled before any search among the subshapes.
    if (shape.IsSame(myConverted)) {
        mySources.push_back(myAdded);
    } else if (mySubshapes.Contains(shape)) {
        mySources.push_back(shape);
    } else if (myHistory) {
        AddReplacements(shape, 0);
    }
    return !mySources.empty();
}

void ModelG_SubshapeModifier::AddReplacements(const TopoDS_Shape& shape, int depth)
{
    // The repair may replace a shape, then its replacement, and split any of them into several of its kind.
    const TopoDS_Shape replacement = myHistory->Value(shape);
    // Exploring for the kind of the original finds every face where a face was replaced by a
    // shell. A removed shape has a null replacement, which yields no parts.
    for (TopExp_Explorer parts(replacement, shape.ShapeType()); parts.More(); parts.Next()) {
        const TopoDS_Shape& part = parts.Current();
        // A part of the added body ends the search on its branch. Others are followed only while
        // the history has a record of them, and the depth limit ends a circle of replacements.
        if (mySubshapes.Contains(part))
            mySources.push_back(part);
        else if (depth < MaxReplacementDepth && !part.IsSame(shape) && myHistory->IsRecorded(part))
            AddReplacements(part, depth + 1);
    }
}

void ModelG_SubshapeModifier::SetName(const Base_UTF16String& name)
{
    for (const TopoDS_Shape& source : mySources)
        myTarget.Attributes(source).myName = name;
}

void ModelG_SubshapeModifier::SetPropertyTable(const boost::intrusive_ptr<ModelData_PropertyTable>& table)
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
