# Installs the libraries, their headers (under include/opsui, keeping the src/ layout), the
# simulator, and a package configuration so that another project can find_package(opsui); and
# the module as a game loads it: libopsui_module.so, its C header include/opsui/opsui.h, a
# pkg-config file (opsui.pc) and the CMake target opsui::opsui_c.
include(CMakePackageConfigHelpers)

set(opsui_libraries opsui_toolkit opsui_render opsui_hostapi opsui_hostviews opsui_module opsui_sim
  opsui_module_shared)
install(TARGETS ${opsui_libraries} EXPORT opsuiTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/opsui)
# The C layer's own headers stay out: a host of the C library sees opsui/opsui.h alone.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/opsui
  FILES_MATCHING PATTERN "*.h" PATTERN "capi" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/include/opsui/opsui.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/opsui)
# The pkg-config file finds its prefix from where it lies, so an install moved elsewhere still works.
file(RELATIVE_PATH opsui_pc_to_prefix "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" opsui_pc_to_prefix "${opsui_pc_to_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/opsui.pc.in ${PROJECT_BINARY_DIR}/opsui.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/opsui.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(TARGET opsui-sim)
  install(TARGETS opsui-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(opsui_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/opsui)
install(EXPORT opsuiTargets NAMESPACE opsui:: DESTINATION ${opsui_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/opsuiConfig.cmake.in
  ${PROJECT_BINARY_DIR}/opsuiConfig.cmake INSTALL_DESTINATION ${opsui_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/opsuiConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/opsuiConfig.cmake ${PROJECT_BINARY_DIR}/opsuiConfigVersion.cmake
  DESTINATION ${opsui_cmake_dir})
