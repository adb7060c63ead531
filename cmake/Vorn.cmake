# Shared build conventions for every folder.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Relative paths in debug info and __FILE__, so two checkouts share one cache.
add_compile_options(
  -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
  -Wall -Wextra -Wno-unused-parameter)

if(VORN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# vorn_library(<target> [SHARED|STATIC] [LIBS <libs...>] [EXCLUDE <files...>] [SUBDIRS <folders...>])
# Takes every .cpp/.h of the calling folder and of the SUBDIRS it names (tests/ not included). Only the parent folder is on
# the public include path, so callers write #include "text/Cp932.h" and a bare include of another
# folder's header fails to build; the folder itself is seen by its own sources only.
function(vorn_library target)
  cmake_parse_arguments(A "SHARED;STATIC" "" "LIBS;EXCLUDE;SUBDIRS" ${ARGN})
  set(srcs)
  foreach(dir IN ITEMS ${CMAKE_CURRENT_SOURCE_DIR} ${A_SUBDIRS})
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB part CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    list(APPEND srcs ${part})
  endforeach()
  foreach(ex IN LISTS A_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(A_SHARED)
    add_library(${target} SHARED ${srcs})
  else()
    add_library(${target} STATIC ${srcs})
  endif()
  get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  target_include_directories(${target} PUBLIC ${parent} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
endfunction()

# vorn_tests(<target> LIBS <libs...>)
# One test executable per folder from tests/*.cpp, run with the shared test main
# (QApplication on the offscreen platform, scripted message boxes).
function(vorn_tests target)
  if(NOT VORN_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${A_LIBS} vorn_testmain GTest::gmock)
  # A folder's own tests see its headers unqualified.
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE
    VORN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VORN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.*.debug=false"
               TIMEOUT 300)
endfunction()

# vorn_bench(<target> <sources...> LIBS <libs...>)
function(vorn_bench target)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_executable(${target} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${A_LIBS} vorn_benchmain benchmark::benchmark)
endfunction()
