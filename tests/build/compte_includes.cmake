# The commands with which the compiler gives its account of the includes of each C++ file
# (compte/CompteIncludes.h): the build has it give one of every file of src/, the checks of the
# planted trees of each file of their tree, and the checks of the layers read them (includes.cmake).
#
# A file is preprocessed as a unit of its own with the command the build compiles it with, from its
# compile_commands.json, or, for a file the build does not compile (a header), with the command of a
# file of the windows' library, whose include path holds every other's. A command is kept in a file,
# the folder the compiler runs in first, then an argument a line, without the unit.

# The command the build compiles source with, from the text json of its compile_commands.json: the
# folder it runs in, then its arguments; empty when the build does not compile source.
function(commande_compilation json source sortie)
    set(${sortie} "" PARENT_SCOPE)
    string(REPLACE "\\" "\\\\" cle "${source}")
    string(REPLACE "\"" "\\\"" cle "${cle}")
    string(FIND "${json}" "\"file\": \"${cle}\"" position)
    if(position EQUAL -1)
        return()
    endif()
    string(SUBSTRING "${json}" 0 ${position} avant)
    string(REGEX MATCHALL "\"file\": \"" entrees "${avant}")
    list(LENGTH entrees index)
    string(JSON entree GET "${json}" ${index})
    string(JSON dossier GET "${entree}" directory)
    string(JSON ligne GET "${entree}" command)
    separate_arguments(arguments UNIX_COMMAND "${ligne}")
    set(${sortie} "${dossier};${arguments}" PARENT_SCOPE)
endfunction()

# The command that preprocesses a unit, from the command compilation (its folder, then its
# arguments) that compiled source: without the source, its object, its dependency file and the
# warnings made errors; the include folder projet becomes racine, so that a planted tree is read as
# src/ is. Fails when the command does not name projet.
function(commande_preprocesseur compilation source projet racine sortie)
    list(POP_FRONT compilation dossier)
    set(commande "${dossier}")
    set(suivant_retire FALSE)
    set(racine_nommee FALSE)
    foreach(argument IN LISTS compilation)
        if(suivant_retire)
            set(suivant_retire FALSE)
        elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
            set(suivant_retire TRUE)
        elseif(argument MATCHES "^-(c|MD|MMD|Werror(=.*)?)$" OR argument STREQUAL source)
        elseif(argument STREQUAL "-I${projet}")
            list(APPEND commande "-I${racine}")
            set(racine_nommee TRUE)
        else()
            list(APPEND commande "${argument}")
        endif()
    endforeach()
    if(NOT racine_nommee)
        message(FATAL_ERROR "The command of ${source} does not include ${projet}: ${compilation}")
    endif()
    set(${sortie} "${commande}" PARENT_SCOPE)
endfunction()

# Writes commande to fichier, an element a line, unless it already holds it: the build then makes
# again only the accounts whose command changed.
function(ecrire_commande commande fichier)
    list(JOIN commande "\n" texte)
    set(avant "")
    if(EXISTS "${fichier}")
        file(READ "${fichier}" avant)
    endif()
    if(NOT avant STREQUAL "${texte}\n")
        file(WRITE "${fichier}" "${texte}\n")
    endif()
endfunction()

# The files under racine the compiler takes as C++, its sources and headers, each a unit of its own,
# sorted; links are left out (the checks refuse them). The options that follow (CONFIGURE_DEPENDS)
# go to the search.
function(unites_cpp racine sortie)
    file(GLOB_RECURSE fichiers LIST_DIRECTORIES false ${ARGN} "${racine}/*")
    set(unites "")
    foreach(fichier IN LISTS fichiers)
        if(fichier MATCHES "\\.(cpp|cc|cxx|h|hh|hpp|hxx)$" AND NOT IS_SYMLINK "${fichier}")
            list(APPEND unites "${fichier}")
        endif()
    endforeach()
    list(SORT unites)
    set(${sortie} "${unites}" PARENT_SCOPE)
endfunction()
