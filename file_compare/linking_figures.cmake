# Linking lines between the panels and the overview strips beside them.
list(APPEND LUMARO_FILE_COMPARE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/linking_figures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overview_strip.cpp)
