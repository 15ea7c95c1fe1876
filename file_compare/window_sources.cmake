# The file comparison window's child windows. They reach their view only
# through FilePanelHost, so tests run them with a stand-in view.
include_guard(GLOBAL)
add_library(lumaro_file_compare_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_host.h
  ${CMAKE_CURRENT_LIST_DIR}/file_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/file_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_scrolling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_border.h
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_border.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_drop_target.h
  ${CMAKE_CURRENT_LIST_DIR}/file_panel_drop_target.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lines_window.h
  ${CMAKE_CURRENT_LIST_DIR}/lines_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overview_strip_bitmaps.h
  ${CMAKE_CURRENT_LIST_DIR}/overview_strip_bitmaps.cpp
)
target_include_directories(lumaro_file_compare_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR}
                           PRIVATE ${CMAKE_SOURCE_DIR}/resources)
target_link_libraries(lumaro_file_compare_windows PUBLIC
  lumaro_file_compare_logic lumaro_framework lumaro_shell_buttons lumaro_shell_logic
  lumaro_options lumaro_engine lumaro_foundation ole32 shell32 comctl32 gdi32 user32)
