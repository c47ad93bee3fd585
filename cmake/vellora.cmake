# Helpers shared by every folder's CMakeLists.txt.

# Adds every folder below DIR that has a CMakeLists.txt, in path order. Only leaf folders have
# one, so a new folder needs nothing but its own CMakeLists.txt.
function(vg_add_tree dir)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    if(list MATCHES "node_modules")
      continue()
    endif()
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# vg_library(NAME <target> [DEPS <targets...>])
# A library of every .cpp in the calling folder (an interface library when there is none): static,
# or shared where BUILD_SHARED_LIBS is on. The dev and sanitizer builds share theirs: linked
# statically, each of their test programs would carry its own copy of the whole tree.
# Sources include headers by their path from the repository root: "platform/scene/game_object.h".
function(vg_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${ARG_NAME} ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vg_test(NAME <name> LABELS <unit|scenario|protocol|e2e|screenshot> [DEPS <targets...>]
#         [SOURCES <files...>] [TIMEOUT <s>])
# One GoogleTest executable of every *_test.cpp in the calling folder (or SOURCES), registered
# with CTest case by case. The label decides the tier: CI reruns the "unit" tier under sanitizers.
function(vg_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "LABELS;DEPS;SOURCES" ${ARGN})
  # A build for some tiers only (the sanitizer build) makes no program of the others.
  if(VG_TEST_LABELS)
    set(wanted FALSE)
    foreach(label ${ARG_LABELS})
      if(label IN_LIST VG_TEST_LABELS)
        set(wanted TRUE)
      endif()
    endforeach()
    if(NOT wanted)
      return()
    endif()
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    VG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${ARG_NAME}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# vg_bench(NAME <name> [DEPS <targets...>] [SOURCES <files...>])
function(vg_bench)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_bench.cpp)
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    VG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VG_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()
