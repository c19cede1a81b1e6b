# Sum and difference graphs, the results dialog and the print dialog, driven
# offscreen; the printed page is read back from a PDF file.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test PrintSupport)
add_executable(graphwin_uitkomsten_tests
  ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/afdrukpagina_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tprintbmpform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsomform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuitkomstform_test.cpp
)
target_include_directories(graphwin_uitkomsten_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(graphwin_uitkomsten_tests PRIVATE lumetra_graphwin_uitkomsten GTest::gtest
                      Qt6::Test)
gtest_discover_tests(graphwin_uitkomsten_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
