# The owner-drawn browse button beside entry fields and the change buttons of
# the file panel borders. Included once, whether by the shell or by the tests
# that need it first.
include_guard(GLOBAL)
add_library(lumaro_shell_buttons STATIC
  ${CMAKE_CURRENT_LIST_DIR}/browse_button.h
  ${CMAKE_CURRENT_LIST_DIR}/browse_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/change_button.h
  ${CMAKE_CURRENT_LIST_DIR}/change_button.cpp
)
target_include_directories(lumaro_shell_buttons PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lumaro_shell_buttons PUBLIC lumaro_framework comctl32)
