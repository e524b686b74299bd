# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix,
# libz-mingw-w64-dev); the programs and tests run under Wine (wine64), which CTest starts them
# with. scripts/windows.sh configures, builds and tests with it:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DJW_QT=OFF -DJW_BENCHMARKS=OFF -DJW_GTEST_SOURCE=/usr/src/googletest
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(JW_MINGW x86_64-w64-mingw32)
# The posix flavour: std::thread and std::mutex need its threads.
set(CMAKE_C_COMPILER ${JW_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${JW_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${JW_MINGW}-windres)

# Libraries and headers of the target only (zlib from libz-mingw-w64-dev), programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${JW_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program stands alone: the C++ runtime, winpthreads and zlib are linked in, so neither
# Wine nor a Windows machine needs MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine in a prefix of the build's own (never the user's ~/.wine), quiet, and without the
# dialogs that offer to install Mono and Gecko, which nothing here needs.
find_program(JW_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(JW_WINE)
  set(JW_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${JW_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${JW_WINE})
endif()
