# Table conversion and fitting: the arithmetic (no Qt, so tools and tests use
# it without a display) and the dialog with its naming dialog and pictures.
add_library(lumetra_fit STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tabelfit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabelfit.h
)
target_link_libraries(lumetra_fit PUBLIC lumetra_editor_model lumetra_engine)

find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(lumetra_graphwin_fitten STATIC
  ${CMAKE_CURRENT_LIST_DIR}/omzetplaatjes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/omzetplaatjes.h
  ${CMAKE_CURRENT_LIST_DIR}/tnaamform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tnaamform.h
  ${CMAKE_CURRENT_LIST_DIR}/tomzetform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tomzetform.h
)
set_target_properties(lumetra_graphwin_fitten PROPERTIES AUTOMOC ON)
target_link_libraries(lumetra_graphwin_fitten PUBLIC lumetra_fit lumetra_graphwin_asdialogen
                      lumetra_plot_model lumetra_editor_widgets lumetra_shell_art
                      lumetra_platform_widgets Qt6::Widgets)
