#pragma once

#include "schema/CATSchema_SpecObject.hxx"

#include <tovan/model/ModelData_SceneGraph.hxx>

#include <optional>

// What the object of an instance in a product says about the instance. A value of an unexpected type is logged
// and read as absent.

namespace tovan::internal {

//! Whether the instance is shown; true when the document does not say.
bool CATModelG_IsInstanceVisible(const CATSchema_SpecObject& instance);

//! The name that the instance shows, such as "Bolt.2"; empty when it has none.
Base_UTF16String CATModelG_InstanceName(const CATSchema_SpecObject& instance);

//! The appearance that the instance gives to all that it places; null when it gives none.
ModelData_AppearanceHandle CATModelG_InstanceAppearance(const CATSchema_SpecObject& instance,
                                                        ModelData_AppearanceRepository& appearances);

//! The placement that the object stores; none when it stores the identity or none that can be used.
std::optional<ModelData_Transformation> CATModelG_InstanceTransformation(const CATSchema_SpecObject& object);

} // namespace tovan::internal
