# Sum and difference graphs, the results dialog, and the print dialog with
# its page preview.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
add_library(lumetra_graphwin_uitkomsten STATIC
  ${CMAKE_CURRENT_LIST_DIR}/afdrukpagina.cpp
  ${CMAKE_CURRENT_LIST_DIR}/afdrukpagina.h
  ${CMAKE_CURRENT_LIST_DIR}/afdrukvoorbeeld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/afdrukvoorbeeld.h
  ${CMAKE_CURRENT_LIST_DIR}/tpaginaform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tpaginaform.h
  ${CMAKE_CURRENT_LIST_DIR}/tprintbmpform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tprintbmpform.h
  ${CMAKE_CURRENT_LIST_DIR}/tsomform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsomform.h
  ${CMAKE_CURRENT_LIST_DIR}/tuitkomstform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuitkomstform.h
)
set_target_properties(lumetra_graphwin_uitkomsten PROPERTIES AUTOMOC ON)
target_link_libraries(lumetra_graphwin_uitkomsten PUBLIC lumetra_graphwin_asdialogen
                      lumetra_graphwin_defform lumetra_editor_widgets lumetra_plot
                      lumetra_shell_start lumetra_platform_widgets Qt6::Widgets
                      Qt6::PrintSupport)
