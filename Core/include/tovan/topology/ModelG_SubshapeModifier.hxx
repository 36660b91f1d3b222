#pragma once

#include <tovan/generation/Base_GeneratorV2.hxx>
#include <tovan/topology/ModelData_BRepRepresentation.hxx>

#include <ShapeBuild_ReShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace tovan {

//! Gives attributes to the shapes that a generator made of one body's entities, as they are in the body that was
//! added to a representation after its repair: a shape that the repair replaced passes them to what replaced it.
class TOVAN_CORE_API ModelG_SubshapeModifier
{
public:
    //! \param converted the shape that the generator made of the body
    //! \param added that shape as it was added to \a target
    //! \param history what the repair replaced, as Algo_Shape::FixShape gives it; may be null
    ModelG_SubshapeModifier(ModelData_BRepRepresentation& target, const Base_GeneratorV2& generator,
                            const TopoDS_Shape& converted, const TopoDS_Shape& added,
                            Handle(ShapeBuild_ReShape) history);

    //! Acts on the shapes made of \a entity from now on; answers whether there are any.
    bool SetSource(const Base_HandledObject& entity);

    //! Each of these does nothing while there is no source.
    void SetName(const Base_UTF16String& name);
    void SetPropertyTable(const boost::intrusive_ptr<ModelData_PropertyTable>& table);
    void SetAppearance(const ModelData_Appearance& appearance, ModelData_AppearanceRepository& appearances);

private:
    //! Replacements of replacements deeper than this are not followed; a repair makes two or three.
    static constexpr int MaxReplacementDepth = 16;

    //! Adds to the sources what the repair put in the place of \a shape, following its replacements.
    void AddReplacements(const TopoDS_Shape& shape, int depth);

    ModelData_BRepRepresentation& myTarget;
    const Base_GeneratorV2& myGenerator;
    TopoDS_Shape myConverted;
    TopoDS_Shape myAdded;
    Handle(ShapeBuild_ReShape) myHistory;
    TopTools_IndexedMapOfShape mySubshapes; //!< All that lies in the added body.
    std::vector<TopoDS_Shape> mySources;    //!< Empty while there is no source.
};

} // namespace tovan
