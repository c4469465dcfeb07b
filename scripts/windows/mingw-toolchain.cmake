# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (the
# -posix flavour, whose C++ runtime has std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QX_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows, cross-built by build-qt.sh, is looked for inside the find
# root as well: $QX914B_QT_MINGW, by default ~/.cache/qx914b/qt-6.4.2-mingw.
if(DEFINED ENV{QX914B_QT_MINGW} AND NOT "$ENV{QX914B_QT_MINGW}" STREQUAL "")
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{QX914B_QT_MINGW}")
else()
  list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{HOME}/.cache/qx914b/qt-6.4.2-mingw")
endif()
