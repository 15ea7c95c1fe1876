# Win32 part of the shell: the application object, its frames and dialogs,
# and the lumaro executable. The file and folder comparison windows and the
# file comparison document are compiled here until their own subsystems
# grow libraries of their own.
include(${CMAKE_CURRENT_SOURCE_DIR}/dialog_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/panel_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_SOURCE_DIR}/button_sources.cmake OPTIONAL)

add_library(lumaro_application STATIC
  about_dialog.cpp
  dib_bitmap.cpp
  frame_activation.cpp
  lumaro_app.cpp
  lumaro_frame.cpp
  main_frame.cpp
  main_frame_drop_target.cpp
  settings_migration.cpp
  splash_window.cpp
  window_classes.cpp
  ${CMAKE_SOURCE_DIR}/engine/file_comparison_doc.cpp
  ${CMAKE_SOURCE_DIR}/file_compare/file_comparison_view.cpp
  ${CMAKE_SOURCE_DIR}/file_compare/file_comparison_view_layout.cpp
  ${CMAKE_SOURCE_DIR}/file_compare/file_comparison_view_commands.cpp
  ${CMAKE_SOURCE_DIR}/folder_compare/folder_comparison_doc.cpp
  ${CMAKE_SOURCE_DIR}/folder_compare/folder_comparison_frame.cpp
  ${CMAKE_SOURCE_DIR}/folder_compare/folder_comparison_view.cpp
)
target_include_directories(lumaro_application PUBLIC
  ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/file_compare
  ${CMAKE_SOURCE_DIR}/folder_compare
  ${CMAKE_SOURCE_DIR}/resources)
target_link_libraries(lumaro_application PUBLIC
  lumaro_file_compare_windows lumaro_shell_buttons lumaro_shell_panels lumaro_shell_dialogs lumaro_shell_jobs lumaro_shell_logic
  lumaro_framework lumaro_options lumaro_engine lumaro_foundation
  ole32 oleaut32 shell32 comctl32 comdlg32 advapi32)

add_executable(lumaro WIN32 main.cpp $<TARGET_OBJECTS:lumaro_resources>)
target_link_libraries(lumaro PRIVATE lumaro_application)
