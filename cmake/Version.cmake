# The release version, set once: the first "## X.Y.Z (YYYY-MM-DD)" heading of NEWS.md.
# Included before project() it sets news_version and news_date; run as a script
# (cmake -P cmake/Version.cmake) it prints the version, for the release scripts.
get_filename_component(news ${CMAKE_CURRENT_LIST_DIR}/../NEWS.md ABSOLUTE)
file(STRINGS ${news} news_heading REGEX "^## " LIMIT_COUNT 1)
if(NOT news_heading MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
  message(FATAL_ERROR "${news}: the first '## ' heading must read '## X.Y.Z (YYYY-MM-DD)', "
                      "not '${news_heading}'")
endif()
set(news_version ${CMAKE_MATCH_1})
set(news_date ${CMAKE_MATCH_2})
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${news_version})
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
