# Caret, selection, keys, merge boxes and block moves of the file panels.
list(APPEND LUMARO_FILE_COMPARE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/panel_text_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_caret_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/merge_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_block_moves.cpp)
