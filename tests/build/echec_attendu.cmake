cmake_minimum_required(VERSION 3.25)

# Runs the check VERIFICATION (a script of this folder) on RACINE, with SOURCES, ENTETES and DOC
# when given, and passes only when it fails with a message that matches ATTENDU: a check that passes on
# a planted fault, or fails for another reason, has not found it.
set(arguments "")
foreach(variable IN ITEMS RACINE SOURCES ENTETES DOC)
    if(DEFINED ${variable})
        list(APPEND arguments "-D${variable}=${${variable}}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} -P ${CMAKE_CURRENT_LIST_DIR}/${VERIFICATION}.cmake
    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(resultat EQUAL 0)
    message(FATAL_ERROR "${VERIFICATION} passed on ${RACINE}:\n${sortie}")
endif()
if(NOT sortie MATCHES "${ATTENDU}")
    message(FATAL_ERROR "${VERIFICATION} failed on ${RACINE} without naming the fault (${ATTENDU}):\n${sortie}")
endif()
message(STATUS "${VERIFICATION} fails on ${RACINE} as it should:\n${sortie}")
