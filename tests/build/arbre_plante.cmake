cmake_minimum_required(VERSION 3.25)

# Runs the check VERIFICATION (a script of this folder) on the planted tree RACINE, with SOURCES,
# ENTETES, DOC and INTERDIT when given. With COMPTES, the compiler first gives there its account of
# the includes of each C++ file of the tree (compte_includes.cmake), made by COMPTEUR as the build
# has it made of src/: with the command of MODELE, a file of the windows' library, from the build's
# COMMANDES, the tree in place of its include folder PROJET. With ATTENDU, passes only when the
# check fails with a message that matches it: a check that passes on a planted fault, or fails for
# another reason, has not found it; without, passes when the check does.
include(${CMAKE_CURRENT_LIST_DIR}/compte_includes.cmake)

if(DEFINED COMPTES)
    file(REAL_PATH "${RACINE}" racine)
    file(REMOVE_RECURSE "${COMPTES}")
    file(READ "${COMMANDES}" json)
    commande_compilation("${json}" "${MODELE}" compilation)
    if(NOT compilation)
        message(FATAL_ERROR "${COMMANDES} holds no command for ${MODELE}")
    endif()
    commande_preprocesseur("${compilation}" "${MODELE}" "${PROJET}" "${racine}" commande)
    ecrire_commande("${commande}" "${COMPTES}/arbre.commande")
    unites_cpp("${racine}" unites)
    foreach(unite IN LISTS unites)
        file(RELATIVE_PATH nom "${racine}" "${unite}")
        execute_process(COMMAND "${COMPTEUR}" "${COMPTES}/arbre.commande" "${racine}" "${unite}"
                                "${COMPTES}/${nom}.compte" "${COMPTES}/${nom}.d" RESULT_VARIABLE resultat)
        if(NOT resultat EQUAL 0)
            message(FATAL_ERROR "${COMPTEUR} could not give the account of ${unite}")
        endif()
    endforeach()
endif()

set(arguments "")
foreach(variable IN ITEMS RACINE SOURCES ENTETES DOC INTERDIT COMPTES)
    if(DEFINED ${variable})
        list(APPEND arguments "-D${variable}=${${variable}}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} -P ${CMAKE_CURRENT_LIST_DIR}/${VERIFICATION}.cmake
    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT DEFINED ATTENDU)
    if(NOT resultat EQUAL 0)
        message(FATAL_ERROR "${VERIFICATION} failed on ${RACINE}, where nothing is at fault:\n${sortie}")
    endif()
    message(STATUS "${VERIFICATION} passes on ${RACINE} as it should:\n${sortie}")
    return()
endif()
if(resultat EQUAL 0)
    message(FATAL_ERROR "${VERIFICATION} passed on ${RACINE}:\n${sortie}")
endif()
if(NOT sortie MATCHES "${ATTENDU}")
    message(FATAL_ERROR "${VERIFICATION} failed on ${RACINE} without naming the fault (${ATTENDU}):\n${sortie}")
endif()
message(STATUS "${VERIFICATION} fails on ${RACINE} as it should:\n${sortie}")
