# The worker thread of folder comparisons and re-tests.
target_sources(lumaro_folder_compare PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/folder_comparison_thread.h
  ${CMAKE_CURRENT_LIST_DIR}/folder_comparison_thread.cpp
)
