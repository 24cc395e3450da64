# One static library per subsystem folder. Sources are picked up from the folder itself;
# a `view/` sub-folder becomes a separate `<name>_view` library, the only place Qt Widgets is linked.
# FOLDER names the source folder when it is not the library's own name (app/form).
function(vantorra_subsystem name)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS;QT" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  foreach(component ${ARG_QT})
    target_link_libraries(${name} PUBLIC Qt6::${component})
  endforeach()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/view)
    file(GLOB view_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/view/*.cpp)
    add_library(${name}_view STATIC ${view_sources})
    target_link_libraries(${name}_view PUBLIC ${name} Qt6::Widgets)
    set_target_properties(${name}_view PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# One GoogleTest executable per folder under tests/.
function(vantorra_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  # A suite that needs its own main() (a Qt application object, say) has a main.cpp.
  list(FILTER sources INCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(test_${name} PRIVATE
    VANTORRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VANTORRA_SIM_BINARY="$<TARGET_FILE:vantorra-sim>")
  add_dependencies(test_${name} vantorra-sim)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
