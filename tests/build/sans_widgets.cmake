# Builds core_sans_widgets and passes only when the build fails because <QWidget> is not found:
# a build that succeeds, or fails for any other reason, proves nothing about the core.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${DOSSIER_CONSTRUCTION} --target core_sans_widgets
    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(resultat EQUAL 0)
    message(FATAL_ERROR "core_sans_widgets was built: the core sees the widgets")
endif()
# GCC: "QWidget: No such file or directory"; Clang: "'QWidget' file not found".
if(NOT sortie MATCHES "QWidget: No such file or directory|'QWidget' file not found")
    message(FATAL_ERROR "core_sans_widgets failed for another reason than the missing <QWidget>:\n${sortie}")
endif()
