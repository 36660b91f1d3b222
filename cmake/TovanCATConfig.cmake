include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74 COMPONENTS filesystem)
find_dependency(OpenCASCADE COMPONENTS FoundationClasses ModelingData ModelingAlgorithms)

include(${CMAKE_CURRENT_LIST_DIR}/TovanCATTargets.cmake)
