# The libraries each target may include from, as the layering test reads them: one line
# "target: dependency dependency ..." per target.
function(vantorra_record_layer name)
  list(JOIN ARGN " " deps)
  set_property(GLOBAL APPEND PROPERTY VANTORRA_LAYERS "${name}: ${deps}")
endfunction()

function(vantorra_write_layers file)
  get_property(layers GLOBAL PROPERTY VANTORRA_LAYERS)
  list(JOIN layers "\n" text)
  file(GENERATE OUTPUT ${file} CONTENT "${text}\n")
endfunction()

# One static library per subsystem folder src/<name>. Sources are picked up from the folder
# itself; a `view/` sub-folder becomes a separate `<name>_view` library, the only place Qt
# Widgets is linked.
function(vantorra_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;QT" ${ARGN})
  set(ARG_FOLDER ${name})
  vantorra_record_layer(${name} ${ARG_DEPENDS})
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
    vantorra_record_layer(${name}_view ${name})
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
  # The tests' own code is optimised lightly, which builds it a quarter faster; the code they
  # test keeps the build type's optimisation.
  target_compile_options(test_${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  # A suite that needs its own main() (a Qt application object, say) has a main.cpp.
  list(FILTER sources INCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(test_${name} PRIVATE
    VANTORRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VANTORRA_SIM_BINARY="$<TARGET_FILE:vantorra-sim>")
  add_dependencies(test_${name} vantorra-sim)
  # No test reads the user's registry file (scripts/run.sh points it at the stand-in's folder):
  # the suites run with one that does not exist. (A property value here cannot be a list, so the
  # second variable comes through ENVIRONMENT_MODIFICATION.)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    # Listing a suite's tests starts it (the audio suite's sound server with it): a busy machine
    # takes far longer over that than the 5 s CMake allows by default.
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "VANTORRA_REGISTRY=set:${CMAKE_CURRENT_BINARY_DIR}/no-registry.ini")
endfunction()
