# Comparing the pairs of a folder comparison on two threads.
target_sources(lumaro_folder_compare_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pair_comparer.h
  ${CMAKE_CURRENT_LIST_DIR}/pair_comparer.cpp
)
