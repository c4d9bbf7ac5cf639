cmake_minimum_required(VERSION 3.25)

# Fails unless the compiler (COMPILATEUR, with the include folders INCLUDES, separated by |) takes
# SOURCE as it is and refuses it with JETER defined, naming both types whose value is dropped:
# no failure goes unread by mistake.
string(REPLACE "|" ";" dossiers "${INCLUDES}")
list(TRANSFORM dossiers PREPEND "-I")
set(compiler ${COMPILATEUR} -std=c++20 -fPIC -fsyntax-only -Werror ${dossiers} "${SOURCE}")

execute_process(COMMAND ${compiler} RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${SOURCE} does not compile when it reads what it is given:\n${sortie}")
endif()

execute_process(COMMAND ${compiler} -DJETER RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(resultat EQUAL 0)
    message(FATAL_ERROR "An Erreur and a Resultat dropped unread compile without a word")
endif()
foreach(type IN ITEMS "Erreur" "Resultat<int>")
    if(NOT sortie MATCHES "ignoring returned value of type [^ ]+${type}[^ ]+, declared with attribute")
        message(FATAL_ERROR "A dropped ${type} is not what the compiler refuses:\n${sortie}")
    endif()
endforeach()
message(STATUS "A dropped Erreur or Resultat is refused:\n${sortie}")
