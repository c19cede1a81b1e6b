# Table conversion and fitting: the arithmetic against independent
# computations, the button pictures pixel by pixel, and the dialogs driven
# offscreen.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(graphwin_fitten_tests
  ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/omzetplaatjes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabelfit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tomzetform_test.cpp
)
target_include_directories(graphwin_fitten_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(graphwin_fitten_tests PRIVATE lumetra_graphwin_fitten GTest::gtest Qt6::Test)
gtest_discover_tests(graphwin_fitten_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
