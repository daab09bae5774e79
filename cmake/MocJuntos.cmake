# Runs moc on each header of LISTA (one a line) and writes what it makes into SAIDA, in one file
# (cmake/Moc.cmake). A header without a QObject class gives nothing.
file(STRINGS ${LISTA} cabecalhos)
set(codigo "// moc code of the QObject classes of the headers in ${LISTA}\n")
foreach(h IN LISTS cabecalhos)
  execute_process(COMMAND ${MOC} ${h} OUTPUT_VARIABLE saida ERROR_VARIABLE erro RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "moc ${h}:\n${erro}")
  endif()
  string(APPEND codigo "${saida}")
endforeach()
file(WRITE ${SAIDA} "${codigo}")
