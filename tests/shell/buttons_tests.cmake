# The browse and change buttons: their geometry, their drawing into memory
# device contexts, and the change button's mouse rules and tool tip. Needs a
# window station: Xvfb, or Wine's null graphics driver.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/../../shell/button_sources.cmake)
  lumaro_add_test(NAME shell_buttons_tests
                  SOURCES ${CMAKE_CURRENT_LIST_DIR}/buttons_test.cpp
                  LIBS lumaro_shell_buttons lumaro_resources)
endif()
