# Tables: table functions typed in the table input or imported from a text
# file, and the value tables of the shown graphs with their start values.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(lumetra_graphwin_tabellen STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tabelfunctie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabelfunctie.h
  ${CMAKE_CURRENT_LIST_DIR}/tabelimport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabelimport.h
  ${CMAKE_CURRENT_LIST_DIR}/waardetabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/waardetabel.h
  ${CMAKE_CURRENT_LIST_DIR}/ttabelform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttabelform.h
  ${CMAKE_CURRENT_LIST_DIR}/tstartwaardenform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tstartwaardenform.h
  ${CMAKE_CURRENT_LIST_DIR}/twaardetabelform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/twaardetabelform.h
)
set_target_properties(lumetra_graphwin_tabellen PROPERTIES AUTOMOC ON)
target_link_libraries(lumetra_graphwin_tabellen PUBLIC lumetra_graphwin_asdialogen lumetra_plot_model
                      lumetra_editor_widgets lumetra_platform_widgets Qt6::Widgets)
