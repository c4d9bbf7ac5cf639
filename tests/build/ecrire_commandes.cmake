cmake_minimum_required(VERSION 3.25)

# Writes, for each C++ file of RACINE listed in UNITES (one path a line), the command that
# preprocesses it for the account of its includes (compte_includes.cmake) to DOSSIER/<its path under
# RACINE>.commande: the build's own command for a file it compiles (COMMANDES, its
# compile_commands.json), that of MODELE, a file of the windows' library, for any other.
include(${CMAKE_CURRENT_LIST_DIR}/compte_includes.cmake)

if(NOT EXISTS "${COMMANDES}")
    message(FATAL_ERROR "The build wrote no ${COMMANDES}: its generator gives no command of its compiles")
endif()
file(READ "${COMMANDES}" json)
commande_compilation("${json}" "${MODELE}" modele)
if(NOT modele)
    message(FATAL_ERROR "${COMMANDES} holds no command for ${MODELE}")
endif()
file(STRINGS "${UNITES}" unites ENCODING UTF-8)
foreach(unite IN LISTS unites)
    commande_compilation("${json}" "${unite}" compilation)
    set(source "${unite}")
    if(NOT compilation)
        set(compilation "${modele}")
        set(source "${MODELE}")
    endif()
    commande_preprocesseur("${compilation}" "${source}" "${RACINE}" "${RACINE}" commande)
    file(RELATIVE_PATH nom "${RACINE}" "${unite}")
    ecrire_commande("${commande}" "${DOSSIER}/${nom}.commande")
endforeach()
