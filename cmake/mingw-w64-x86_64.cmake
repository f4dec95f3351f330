# Cross-building for 64-bit Windows on Debian with mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-win -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake
# The posix flavour of the compiler, because its C++ runtime has std::thread and friends; the
# programs link statically, so a player needs no DLL beside the .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TASSIK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TASSIK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TASSIK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TASSIK_MINGW_TRIPLET}-windres)

# Headers and libraries come only from the cross tree, programs only from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TASSIK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread inside every executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
