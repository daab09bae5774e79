# The moc code of a forms library's QObject classes, made by moc from each header alone.
# CMake's AUTOMOC hands moc every include folder of the target, and moc then reads every Qt and
# program header that a class's header includes: several seconds a library on every change,
# against milliseconds without them. A class's declaration uses only moc's own macros, so the code
# is the same, less the includes moc adds for types it found on the way, which the headers
# include themselves.
#
# vortiga_moc(target): the headers of the target's folder; one file holds the moc code of them all
# (as AUTOMOC's mocs_compilation.cpp does), made again when one of them changes or one is added.
function(vortiga_moc target)
  get_target_property(pasta ${target} SOURCE_DIR)
  file(GLOB cabecalhos CONFIGURE_DEPENDS ${pasta}/*.h)
  list(SORT cabecalhos)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${target}_mocs.txt)
  string(REPLACE ";" "\n" linhas "${cabecalhos}")
  file(CONFIGURE OUTPUT ${lista} CONTENT "${linhas}\n")
  set(saida ${CMAKE_CURRENT_BINARY_DIR}/${target}_mocs.cpp)
  add_custom_command(OUTPUT ${saida}
                     COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DLISTA=${lista} -DSAIDA=${saida}
                             -P ${PROJECT_SOURCE_DIR}/cmake/MocJuntos.cmake
                     DEPENDS ${cabecalhos} ${lista} Qt6::moc ${PROJECT_SOURCE_DIR}/cmake/MocJuntos.cmake
                     COMMENT "moc ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${saida})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
