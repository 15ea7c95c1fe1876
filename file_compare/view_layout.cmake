# Window-free layout of the file comparison view and its panel borders, and
# the linking of the two panels' positions.
list(APPEND LUMARO_FILE_COMPARE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/view_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/border_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_linking.cpp)
