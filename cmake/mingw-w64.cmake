# mingw-w64.cmake: cross-compiles the Windows build (x86-64) on Debian with its mingw-w64
# toolchain, the posix-threads variant, whose libstdc++ has std::thread and std::mutex.
#   cmake -S . -B build/windows --toolchain cmake/mingw-w64.cmake
# Tests run through Wine when WINE is set to its program (scripts/windows.sh does). The
# Windows kit has it beside its CMake package, which a project then finds:
#   cmake -S . -B build-win --toolchain KIT/lib/cmake/SpriteCanvas/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Programs that run on any Windows without the toolchain's DLLs beside them, and with no
# link time in their headers, so the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
if(DEFINED ENV{WINE})
  set(CMAKE_CROSSCOMPILING_EMULATOR $ENV{WINE})
endif()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/SpriteCanvasConfig.cmake)
  set(SpriteCanvas_DIR ${CMAKE_CURRENT_LIST_DIR})
endif()
