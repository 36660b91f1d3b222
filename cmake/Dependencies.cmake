find_package(Boost 1.74 REQUIRED COMPONENTS filesystem iostreams serialization)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(OpenCASCADE REQUIRED COMPONENTS FoundationClasses ModelingData ModelingAlgorithms)

set(TOVAN_OCCT_LIBRARIES TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKShHealing)
