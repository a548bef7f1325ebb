# The Debian package python3-spritecanvas (component python): the module for Debian's
# Python 3.11 in /usr/lib/python3/dist-packages, with the copyright file and changelog the
# other packages carry. Included by packaging/CMakeLists.txt, before CPack, when the build
# has the module.
list(APPEND CPACK_COMPONENTS_ALL python)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-spritecanvas COMPONENT python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-spritecanvas)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.11), python3 (<< 3.12)")
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "sprite canvas and classic BGI graphics for Python 3
The spritecanvas module draws a z-ordered scene of sprites (polygons,
rectangles, lines, texts and composites), placed by affine poses and
steered like turtles, and offers the classic BGI graphics functions, under
the names of the C++ library, with the same pixels. Programs run in a
window, or headless with scripted clicks and keys and PNG snapshots, for
teaching and for grading drawings.")
