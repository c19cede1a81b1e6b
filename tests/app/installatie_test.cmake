# Installs the build into a fresh folder and checks that the program, its
# help pages, the desktop entry, the document types and every icon size land
# where a desktop looks for them. Run with -DBOUW=<build dir> -DDOEL=<folder>.
file(REMOVE_RECURSE ${DOEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BOUW} --prefix ${DOEL}
                RESULT_VARIABLE uitkomst OUTPUT_QUIET)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${uitkomst}")
endif()
set(verwacht
  bin/lumetra
  bin/lumetra-eval
  share/lumetra/help/index.htm
  share/lumetra/help/welkom.htm
  share/lumetra/help/grafieken.htm
  share/lumetra/help/stijl.css
  share/applications/lumetra.desktop
  share/mime/packages/lumetra.xml
  share/metainfo/nl.lumetra.Lumetra.metainfo.xml
  share/man/man1/lumetra.1.gz
  share/man/man1/lumetra-eval.1.gz
  share/doc/lumetra/examples)
foreach(zijde 16 32 48 64 128 256)
  list(APPEND verwacht share/icons/hicolor/${zijde}x${zijde}/apps/lumetra.png)
endforeach()
foreach(bestand ${verwacht})
  if(NOT EXISTS ${DOEL}/${bestand})
    message(FATAL_ERROR "not installed: ${bestand}")
  endif()
endforeach()
# The desktop entry opens documents of every type the program registers.
file(READ ${DOEL}/share/applications/lumetra.desktop entry)
file(READ ${DOEL}/share/mime/packages/lumetra.xml typen)
string(REGEX MATCHALL "type=\"application/[^\"]+\"" gevonden "${typen}")
foreach(t ${gevonden})
  string(REGEX REPLACE "type=\"([^\"]+)\"" "\\1" t "${t}")
  string(FIND "${entry}" "${t};" plek)
  if(plek EQUAL -1)
    message(FATAL_ERROR "the desktop entry does not open ${t}")
  endif()
endforeach()
if(NOT entry MATCHES "Exec=lumetra %F")
  message(FATAL_ERROR "the desktop entry does not pass the documents on")
endif()
