# Modal dialog bases and the open-file prompt of the shell. Included once,
# whether by the shell or by the tests that need it first.
include_guard(GLOBAL)
add_library(lumaro_shell_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/modal_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/modal_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_file_prompt.h
  ${CMAKE_CURRENT_LIST_DIR}/open_file_prompt.cpp
)
target_include_directories(lumaro_shell_dialogs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lumaro_shell_dialogs PUBLIC lumaro_framework lumaro_foundation)
