# The Windows build's settings, included by the top-level CMakeLists.txt when cross-building
# with cmake/mingw-w64-x86_64.cmake. Targets of every subdirectory may use:
#   TASSIK_WINE_RUN         a script that runs a .exe under wine in this build's own prefix,
#                           on the caller's $DISPLAY, or with none in TASSIK_WINE_RUN_HEADLESS's
#   TASSIK_WINE_RUN_HEADLESS  the same with no display ever, in a second prefix
#                           (fixture wine_prefix of tests/win readies both, once per run)
#   TASSIK_WINE_ROOT        the folder of the first prefix and of wine's HOME and XDG folders
#   TASSIK_TEST_PATH_PREFIX the drive ("Z:") that makes a path of the build machine a path
#                           that the program sees under wine
#   TASSIK_FONT_DIR, TASSIK_FONT_LICENCE   Liberation Sans and its licence (Debian's 1.07:
#                           the GNU GPL 2 with the font exception)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "the Windows build is made with mingw-w64's g++ "
    "(--toolchain cmake/mingw-w64-x86_64.cmake)")
endif()

# Only DLLs that come with Windows: the C++ runtime, libgcc and winpthread go inside.
# No time stamp in the PE header, so that two links of the same objects are the same bytes.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>
  -Wl,--no-insert-timestamp)

if(CMAKE_HOST_UNIX)
  set(TASSIK_TEST_PATH_PREFIX "Z:")
else()
  set(TASSIK_TEST_PATH_PREFIX "")
endif()

# wine-run: on the caller's $DISPLAY (the game in a test's own X server); a program started
# with no DISPLAY goes to wine-run-headless instead: never a display, in a prefix of its own
# (tools/wine/wine-run.in says why two). Fixture wine_prefix readies and stops both.
set(TASSIK_WINE_RUN_HEADLESS ${CMAKE_BINARY_DIR}/wine-run-headless)
foreach(mode IN ITEMS headless x)
  if(mode STREQUAL "headless")
    set(TASSIK_WINE_ROOT ${CMAKE_BINARY_DIR}/wine-headless)
    set(TASSIK_WINE_RUN ${TASSIK_WINE_RUN_HEADLESS})
  else()
    set(TASSIK_WINE_ROOT ${CMAKE_BINARY_DIR}/wine)
    set(TASSIK_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
  endif()
  set(TASSIK_WINE_MODE ${mode})
  configure_file(${CMAKE_SOURCE_DIR}/tools/wine/wine-run.in ${TASSIK_WINE_RUN} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
endforeach()
# add_test(COMMAND some_target) and custom commands run a program of ours under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${TASSIK_WINE_RUN})

set(TASSIK_FONT_DIR /usr/share/fonts/truetype/liberation CACHE PATH "Liberation Sans")
set(TASSIK_FONT_LICENCE /usr/share/doc/fonts-liberation/copyright CACHE FILEPATH
  "the licence of Liberation Sans")

# GoogleTest from Debian's source package (googletest), built with the cross compiler: Debian
# ships no Windows build of it.
set(TASSIK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
macro(tassik_windows_gtest)
  if(NOT TARGET GTest::gtest)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TASSIK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
endmacro()
