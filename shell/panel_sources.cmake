# The tab panel along the bottom of the main frame and the Windows dialog.
# Included once, whether by the shell or by the tests that need it first.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/dialog_sources.cmake)
add_library(lumaro_shell_panels STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tab_panel_control_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/tab_panel_control_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_list_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/window_list_dialog.cpp
)
target_include_directories(lumaro_shell_panels PUBLIC ${CMAKE_CURRENT_LIST_DIR}
                           PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../resources)
target_link_libraries(lumaro_shell_panels PUBLIC lumaro_framework lumaro_shell_logic
                      lumaro_shell_dialogs comctl32)
