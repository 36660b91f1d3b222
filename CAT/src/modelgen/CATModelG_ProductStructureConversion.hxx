#pragma once

#include "modelgen/CATModelG_ProductStructure.hxx"

#include <tovan/model/ModelG_ModelBuilder.hxx>

#include <deque>

namespace tovan::internal {

//! Makes the elements of the target model for those of a product structure, and places them as the walk nests.
class CATModelG_ProductStructureConverter final : public ModelG_ModelBuilder
{
public:
    CATModelG_ProductStructureConverter(ModelData_Model& target, const CATModelG_TransferOptions& options,
                                        CATBase_ExternalReferencesRepository& repository)
        : ModelG_ModelBuilder(target), myOptions(options), myRepository(repository)
    {}

    //! A new element of the target model, named and decorated, with the representations of its documents.
    //! \throws std::bad_cast for an element of no known kind
    ModelData_ElementHandle Convert(const CATModelG_ProductStructureElement& element);

    //! Places \a target, which is new unless an element with the same key was converted before.
    void Enter(const CATModelG_ProductStructureElement& element, const ModelData_ElementHandle& target, bool isNew);
    void Leave(const CATModelG_ProductStructureElement& element);

private:
    ModelData_ElementHandle ConvertAssembly(const CATModelG_Assembly& assembly);
    ModelData_ElementHandle ConvertInstance(const CATModelG_Instance& instance);
    ModelData_ElementHandle ConvertPart(const CATModelG_Part& part);
    ModelData_ElementHandle ConvertCGR(const CATModelG_CGR& graphics);

    //! Whether an element entered and not yet left has an appearance, which then holds for the parts below.
    bool InheritsAppearance() const { return !myInheritedAppearances.empty() && myInheritedAppearances.back(); }

    CATModelG_TransferOptions myOptions;
    CATBase_ExternalReferencesRepository& myRepository;
    std::deque<bool> myInheritedAppearances; //!< One for each element entered and not yet left.
};

//! Converts each element that the walk enters, and each distinct one only once: later occurrences share its
//! element of the model, and the walk does not descend into them again.
class CATModelG_ProductStructureVisitorWithConverter final : public CATModelG_ProductStructureVisitor
{
public:
    CATModelG_ProductStructureVisitorWithConverter(CATBase_ExternalReferencesRepository& repository,
                                                   const CATModelG_TransferOptions& options,
                                                   CATModelG_ProductStructureConverter& converter)
        : CATModelG_ProductStructureVisitor(repository, options), myConverter(converter)
    {}

private:
    bool Enter(CATModelG_ProductStructureElement& element) override;
    void Leave(CATModelG_ProductStructureElement& element) override;

    std::unordered_map<CATModelG_ElementKey, ModelData_ElementHandle, CATModelG_ElementKeyHash> myConverted;
    CATModelG_ProductStructureConverter& myConverter;
};

} // namespace tovan::internal
