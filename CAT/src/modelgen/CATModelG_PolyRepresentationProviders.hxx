/*
 * Declares two providers that fill a polygonal representation on request, one from a part's
 * context and one from a .cgr document. Each keeps handles to its source from construction on, so
 * that the conversion can run later.
 */
#pragma once

#include "CATBase/models/CATBase_CGRModel.hxx"
#include "modelgen/CATModelG_RepresentationProviderContext.hxx"

#include <tovan/mesh/ModelData_PolyRepresentation.hxx>

namespace tovan::internal {

//! Converts the tessellation of a part, which must have one.
class CATModelG_PartPolyRepresentationProvider final : public ModelData_PolyRepresentation::Provider
{
public:
    explicit CATModelG_PartPolyRepresentationProvider(CATModelG_ContextHandle context) : myContext(std::move(context))
    {}

    void Provide(ModelData_PolyRepresentation& target, const Base_ProgressStatus& progress) override;

private:
    // Reaches the part model, the body names, the appearances and the inheritance flag, which the
    // other provider has to be given one by one.
    CATModelG_ContextHandle myContext;
};

//! Converts the content of a .cgr file, which must have some.
class CATModelG_CGRPolyRepresentationProvider final : public ModelData_PolyRepresentation::Provider
{
public:
    CATModelG_CGRPolyRepresentationProvider(std::shared_ptr<const CATBase_CGRModel> document,
                                            std::shared_ptr<ModelData_AppearanceRepository> appearances,
                                            bool inheritsAppearance)
        : myDocument(std::move(document)), myAppearances(std::move(appearances)),
          myInheritsAppearance(inheritsAppearance)
    {}

    void Provide(ModelData_PolyRepresentation& target, const Base_ProgressStatus& progress) override;

private:
    // Shared, so that the document is still there when the conversion runs, even if the caller has
    // let go of it.
    std::shared_ptr<const CATBase_CGRModel> myDocument;
    // Handed to the converter by reference, so it must not be null.
    std::shared_ptr<ModelData_AppearanceRepository> myAppearances;
    bool myInheritsAppearance;
};

} // namespace tovan::internal
