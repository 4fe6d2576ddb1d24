# The platform libraries are the engine's own business: an engine library names them under
# PLATFORM and links them privately, so their include folders never reach the code above it.
# Some of their headers also sit in the compiler's own include folder (<box2d/box2d.h>,
# <AL/al.h>, <alsa/asoundlib.h>, <SDL2/SDL.h>, <sndfile.h>), where no include folder is needed to find them; every
# library outside src/engine sees a fence of same-named headers first, each of which stops the
# build with a message.
set(BT_PLATFORM_HEADERS SDL2 box2d bullet AL alsa librsvg-2.0 sndfile.h sndfile.hh)
set(BT_PLATFORM_FENCE "${CMAKE_BINARY_DIR}/platform_fence")
foreach(system_dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  foreach(entry IN LISTS BT_PLATFORM_HEADERS)
    if(IS_DIRECTORY "${system_dir}/${entry}")
      file(GLOB_RECURSE headers RELATIVE "${system_dir}" "${system_dir}/${entry}/*")
    elseif(EXISTS "${system_dir}/${entry}")
      set(headers "${entry}")
    else()
      set(headers)
    endif()
    foreach(header IN LISTS headers)
      if(NOT EXISTS "${BT_PLATFORM_FENCE}/${header}")
        file(WRITE "${BT_PLATFORM_FENCE}/${header}"
             "#error \"<${header}> is a platform header: only src/engine includes SDL2, Box2D, Bullet, OpenAL, ALSA, libsndfile, librsvg or SDL2_ttf\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# One static library per folder group, its sources found by glob so that adding a file needs no
# edit here (EXCLUDE leaves out a subfolder that belongs to another group). A group without
# sources yet becomes an interface library.
#
# A library's include folder is not src/ but a view of it that holds links to its own folders
# only ("play" -> src/play); the views of what it links come with them. So a folder finds the
# headers of its own floor and of the floors below, and an include of a higher floor is not
# found: the build keeps the dependencies pointing down.
function(bt_library name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;DEPS;PLATFORM" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  foreach(dir IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/src/${dir}/")
  endforeach()
  set(view "${CMAKE_BINARY_DIR}/floors/${name}")
  file(MAKE_DIRECTORY "${view}")
  foreach(dir IN LISTS A_DIRS)
    string(REGEX REPLACE "/.*" "" top "${dir}")  # engine/core: the engine's view is all of it
    if(NOT IS_SYMLINK "${view}/${top}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${top}" "${view}/${top}" SYMBOLIC)
    endif()
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${view}")
    target_link_libraries(${name} PUBLIC bt_options ${A_DEPS})
    target_link_libraries(${name} PRIVATE ${A_PLATFORM})
    if(NOT A_DIRS MATCHES "^engine/")
      target_include_directories(${name} BEFORE PRIVATE "${BT_PLATFORM_FENCE}")
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${view}")
    target_link_libraries(${name} INTERFACE bt_options ${A_DEPS})
  endif()
endfunction()

# One test program per folder group under tests/, registered with CTest.
function(bt_tests name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # A test program sees the headers of the libraries it links (their floors), and tests/.
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BT_ASSETS_DIR="${BT_ASSETS_DIR}")
  # Every test file includes GoogleTest, parsed once into a precompiled header that the programs
  # share (made by the first; one that sees a platform library's definitions, such as SDL's
  # -D_REENTRANT, makes its own, since a header precompiled without them does not fit it).
  get_property(shared_pch GLOBAL PROPERTY BT_TEST_PCH)
  if(A_DEPS MATCHES "PkgConfig::" OR NOT shared_pch)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector> <memory> <functional>)
    if(NOT A_DEPS MATCHES "PkgConfig::")
      set_property(GLOBAL PROPERTY BT_TEST_PCH ${name})
    endif()
  else()
    target_precompile_headers(${name} REUSE_FROM ${shared_pch})
  endif()
  # The test code itself needs no speed (the libraries it tests keep theirs): in the release
  # build a light optimisation level compiles it a quarter quicker.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-Og>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
