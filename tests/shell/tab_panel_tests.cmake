# The tab panel in a real MDI frame, and the Windows dialog. Needs a window
# station: Xvfb, or Wine's null graphics driver.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/../../shell/panel_sources.cmake)
  lumaro_add_test(NAME tab_panel_tests
                  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tab_panel_test.cpp
                  LIBS lumaro_shell_panels lumaro_resources)
endif()
