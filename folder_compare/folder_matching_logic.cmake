# Pairing the two listings of a folder comparison and turning them into rows.
target_sources(lumaro_folder_compare_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/entry_info.h
  ${CMAKE_CURRENT_LIST_DIR}/folder_matching.h
  ${CMAKE_CURRENT_LIST_DIR}/folder_matching.cpp
)
