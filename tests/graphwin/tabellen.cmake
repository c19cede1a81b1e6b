# Tables: the import and the value table texts table-driven, the table
# input, the start values and the value table windows driven offscreen.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(graphwin_tabellen_tests
  ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabelimport_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/waardetabel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttabelform_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/twaardetabelform_test.cpp
)
target_include_directories(graphwin_tabellen_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(graphwin_tabellen_tests PRIVATE lumetra_graphwin_tabellen GTest::gtest
                      Qt6::Test)
gtest_discover_tests(graphwin_tabellen_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
