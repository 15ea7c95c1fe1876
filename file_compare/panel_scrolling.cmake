# File panel: scrolling and painting arithmetic.
list(APPEND LUMARO_FILE_COMPARE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/panel_scrolling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_painting.cpp)
