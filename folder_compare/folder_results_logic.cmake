# The folder list's row tree and the rules that hide, show and re-test rows.
target_sources(lumaro_folder_compare_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/list_node.h
  ${CMAKE_CURRENT_LIST_DIR}/list_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_selection.h
  ${CMAKE_CURRENT_LIST_DIR}/folder_list_file_node.h
  ${CMAKE_CURRENT_LIST_DIR}/folder_list_file_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_results_model.h
  ${CMAKE_CURRENT_LIST_DIR}/folder_results_model.cpp
)
