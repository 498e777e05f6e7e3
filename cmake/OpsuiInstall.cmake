# Installs the libraries, their public headers (under include/opsui, keeping the src/ layout), the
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

# The headers a layer's users include, and every header of ours they include in turn: what an
# installed layer needs to compile against, and none of its internals (a screen's tables, the
# simulator's step code). Read at configure time; a header's includes changing configures again.
function(opsui_header_closure out)
  set(todo ${ARGN})
  set(seen "")
  while(todo)
    list(POP_FRONT todo header)
    set(file "${PROJECT_SOURCE_DIR}/src/${header}")
    if(header IN_LIST seen OR NOT EXISTS "${file}")
      continue()
    endif()
    list(APPEND seen "${header}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include \"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include \"([^\"]+)\".*" "\\1" included "${line}")
      list(APPEND todo "${included}")
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# What each layer offers: the toolkit's views, the host's interfaces and its views and the
# renderer whole; the module through Module; the simulator through its host, a scenario's run and
# a suite's. The C layer's own headers stay out (a host of the C library sees opsui/opsui.h alone),
# and so does the viewer, which is the simulator's `serve` and no library of its own.
file(GLOB opsui_whole_layers RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/toolkit/*.h ${PROJECT_SOURCE_DIR}/src/hostapi/*.h
  ${PROJECT_SOURCE_DIR}/src/hostviews/*.h ${PROJECT_SOURCE_DIR}/src/render/*.h)
opsui_header_closure(opsui_public_headers ${opsui_whole_layers}
  module/Module.h sim/SimHost.h sim/runner/ScenarioRunner.h sim/suite/SuiteRunner.h)
foreach(header IN LISTS opsui_public_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/opsui/${folder})
endforeach()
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
