# SpriteCanvasExport.cmake: the spritecanvas library's CMake package and pkg-config file, for
# the desktop, the Windows kit and the browser (included where the targets bgi and canvas are
# made, canvas/CMakeLists.txt).
#   find_package(SpriteCanvas CONFIG REQUIRED) gives SpriteCanvas::canvas (and ::bgi); the
# archives are static, so the config finds what they link: SDL2, libpng, threads, and Xlib
# when bgi was built with it; on Windows threads and GDI alone, which come with MinGW; in
# the browser Emscripten's own libraries, and spritecanvas_add_web_page (SpriteCanvasWeb.cmake).
get_target_property(bgi_links bgi LINK_LIBRARIES)
set(pc_static "")
set(web_data ${CMAKE_INSTALL_DATADIR}/spritecanvas)
if(EMSCRIPTEN)
  # The page's glue script as installed; the build tree links the source's (bgi/).
  target_link_options(bgi INTERFACE
    "$<INSTALL_INTERFACE:SHELL:--post-js $<INSTALL_PREFIX>/${web_data}/backend_web.js>")
  set(platform_dependencies "include(\${CMAKE_CURRENT_LIST_DIR}/SpriteCanvasWeb.cmake)")
  get_target_property(web_options bgi INTERFACE_LINK_OPTIONS)
  list(FILTER web_options INCLUDE REGEX "^-s")
  list(JOIN web_options " " pc_platform_libs)
  string(APPEND pc_platform_libs " --post-js \${prefix}/${web_data}/backend_web.js")
  # emconfigure's pkg-config looks in the sysroot's lib/pkgconfig.
  set(pc_dir lib/pkgconfig)
else()
  set(platform_dependencies "find_dependency(Threads)")
  if(WIN32)
    set(pc_platform_libs "-lgdi32")
    # The Windows kit gives programs that need no DLL beside them.
    target_link_options(bgi INTERFACE $<INSTALL_INTERFACE:-static>)
    set(pc_static "-static ")
  else()
    string(APPEND platform_dependencies "\nfind_dependency(SDL2)\nfind_dependency(PNG)")
    set(pc_platform_libs "-lSDL2 -lpng")
  endif()
  if("X11::X11" IN_LIST bgi_links)
    string(APPEND platform_dependencies "\nfind_dependency(X11)")
    string(APPEND pc_platform_libs " -lX11")
    set(SPRITECANVAS_NEEDS_X11 ON PARENT_SCOPE)
  endif()
  string(APPEND pc_platform_libs " -pthread")
  # The libraries are C++: a program linked as C (a C-only project, gcc) gets the C++
  # runtime and the maths library named. Linked into any executable, a position-independent
  # one too.
  target_link_libraries(bgi INTERFACE $<$<LINK_LANGUAGE:C>:stdc++;m>)
  set_target_properties(bgi canvas PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

include(CMakePackageConfigHelpers)
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/SpriteCanvas)
install(EXPORT SpriteCanvasTargets NAMESPACE SpriteCanvas:: DESTINATION ${config_dir}
        COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/SpriteCanvasConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/SpriteCanvasConfig.cmake
                              INSTALL_DESTINATION ${config_dir} PATH_VARS web_data)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SpriteCanvasConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/SpriteCanvasConfig.cmake
              ${PROJECT_BINARY_DIR}/SpriteCanvasConfigVersion.cmake
        DESTINATION ${config_dir} COMPONENT dev)
if(EMSCRIPTEN)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/SpriteCanvasWeb.cmake DESTINATION ${config_dir}
          COMPONENT dev)
elseif(WIN32)
  # The toolchain file, beside the package it then finds (mingw-w64.cmake).
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake DESTINATION ${config_dir}
          COMPONENT dev)
endif()

# pkg-config --cflags --libs spritecanvas
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_PREFIX}/${pc_dir} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pc_to_prefix ${pc_to_prefix})
configure_file(${PROJECT_SOURCE_DIR}/cmake/spritecanvas.pc.in
               ${PROJECT_BINARY_DIR}/spritecanvas.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/spritecanvas.pc DESTINATION ${pc_dir} COMPONENT dev)
