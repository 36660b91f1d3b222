# Installs the two libraries, their public headers and the package that find_package(TovanCAT) reads.

include(CMakePackageConfigHelpers)

set(packageFolder ${CMAKE_INSTALL_LIBDIR}/cmake/TovanCAT)

set_target_properties(TovanCore TovanCAT PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS TovanCore TovanCAT EXPORT TovanCATTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY Core/include/ CAT/include/ TYPE INCLUDE)
install(EXPORT TovanCATTargets NAMESPACE Tovan:: DESTINATION ${packageFolder})

write_basic_package_version_file(TovanCATConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/TovanCATConfig.cmake ${PROJECT_BINARY_DIR}/TovanCATConfigVersion.cmake DESTINATION ${packageFolder})
