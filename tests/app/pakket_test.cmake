# Builds the Debian package from this build, checks its control data and
# file list, unpacks it into a throw-away root and runs both programs from
# there. Run with -DBOUW=<build dir> -DDOEL=<scratch folder>.
file(REMOVE_RECURSE ${DOEL})
execute_process(COMMAND cpack --config ${BOUW}/CPackConfig.cmake -B ${DOEL}
                RESULT_VARIABLE uitkomst OUTPUT_VARIABLE uitvoer ERROR_VARIABLE uitvoer)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${uitvoer}")
endif()
file(GLOB pakket ${DOEL}/lumetra_*.deb)
list(LENGTH pakket aantal)
if(NOT aantal EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${pakket}")
endif()

execute_process(COMMAND dpkg-deb --field ${pakket} Package Version Architecture Depends Section
                OUTPUT_VARIABLE velden RESULT_VARIABLE uitkomst)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --field failed")
endif()
# The libraries come from the scan of the programs, the translations from
# the declared dependency.
foreach(verwacht "Package: lumetra" "Version: " "Section: education" "libqt6widgets6"
                 "libqt6gui6" "libc6" "qt6-translations-l10n")
  string(FIND "${velden}" "${verwacht}" plek)
  if(plek EQUAL -1)
    message(FATAL_ERROR "control data lacks \"${verwacht}\":\n${velden}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${pakket} OUTPUT_VARIABLE inhoud)
set(bestanden
  ./usr/bin/lumetra
  ./usr/bin/lumetra-eval
  ./usr/share/applications/lumetra.desktop
  ./usr/share/metainfo/nl.lumetra.Lumetra.metainfo.xml
  ./usr/share/mime/packages/lumetra.xml
  ./usr/share/icons/hicolor/48x48/apps/lumetra.png
  ./usr/share/icons/hicolor/256x256/apps/lumetra.png
  ./usr/share/lumetra/help/index.htm
  ./usr/share/man/man1/lumetra.1.gz
  ./usr/share/man/man1/lumetra-eval.1.gz
  ./usr/share/doc/lumetra/examples/)
foreach(bestand ${bestanden})
  string(FIND "${inhoud}" " ${bestand}" plek)
  if(plek EQUAL -1)
    message(FATAL_ERROR "package lacks ${bestand}:\n${inhoud}")
  endif()
endforeach()
# Nothing of the build itself (tests, benchmarks, libraries) is packaged.
if(inhoud MATCHES "_tests|_bench|\\.a\n|/include/")
  message(FATAL_ERROR "package holds build files:\n${inhoud}")
endif()

set(wortel ${DOEL}/wortel)
execute_process(COMMAND dpkg -x ${pakket} ${wortel} RESULT_VARIABLE uitkomst)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "dpkg -x failed")
endif()
execute_process(COMMAND ${wortel}/usr/bin/lumetra-eval "x^2 - 3" 2
                OUTPUT_VARIABLE waarde RESULT_VARIABLE uitkomst)
if(NOT uitkomst EQUAL 0 OR NOT waarde STREQUAL "1\n")
  message(FATAL_ERROR "the unpacked lumetra-eval answered \"${waarde}\" (${uitkomst})")
endif()
execute_process(COMMAND env -u DISPLAY ${wortel}/usr/bin/lumetra --export ${DOEL}/parabool.png
                        --formula "x^2 - 4"
                RESULT_VARIABLE uitkomst ERROR_VARIABLE fout)
if(NOT uitkomst EQUAL 0 OR NOT EXISTS ${DOEL}/parabool.png)
  message(FATAL_ERROR "the unpacked lumetra did not export: ${fout}")
endif()
execute_process(COMMAND appstreamcli validate --no-net
                        ${wortel}/usr/share/metainfo/nl.lumetra.Lumetra.metainfo.xml
                RESULT_VARIABLE uitkomst OUTPUT_VARIABLE uitvoer ERROR_VARIABLE uitvoer)
if(NOT uitkomst EQUAL 0)
  message(FATAL_ERROR "the metainfo does not validate:\n${uitvoer}")
endif()
