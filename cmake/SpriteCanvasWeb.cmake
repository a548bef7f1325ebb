# SpriteCanvasWeb.cmake: the browser build's part of the SpriteCanvas package (emcmake).
#   spritecanvas_add_web_page(app [TITLE text])
# gives the program app its page: app.html beside app.js and app.wasm, with the page's
# script and style (page.js, page.css), in the program's output folder. Serve that folder
# with any static web server.
function(spritecanvas_add_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 page "" TITLE "")
  set(name ${target})
  set(title ${target})
  if(page_TITLE)
    set(title "${page_TITLE}")
  endif()
  set(description "A spritecanvas program.")
  set(serve "serve its folder with any static web server (python3 -m http.server) and open its address.")
  set(html ${CMAKE_CURRENT_BINARY_DIR}/${target}-page/${target}.html)
  configure_file(${SPRITECANVAS_WEB_DATA}/program.html.in ${html} @ONLY)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${html} ${SPRITECANVAS_WEB_DATA}/page.js
            ${SPRITECANVAS_WEB_DATA}/page.css $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
