# Reading the includes of the project's files, shared by the checks of its layers.

# The include lines of a file, each written back as `#include "name"` or `#include <name>`, so that a
# comment after it or a semicolon in it cannot split the list.
function(lignes_include fichier sortie)
    file(STRINGS "${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    list(TRANSFORM lignes REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]*[\">]).*$" "#include \\1")
    set(${sortie} "${lignes}" PARENT_SCOPE)
endfunction()

# The name an include line names, without its quotes or brackets.
function(nom_inclus ligne sortie)
    string(REGEX REPLACE "^#include [\"<](.*)[\">]$" "\\1" nom "${ligne}")
    set(${sortie} "${nom}" PARENT_SCOPE)
endfunction()

# The project file an include names (beside the including file, or under racine), or nothing for a
# system or Qt header.
function(resoudre nom dossier racine sortie)
    set(${sortie} "" PARENT_SCOPE)
    foreach(base IN ITEMS "${dossier}" "${racine}")
        get_filename_component(chemin "${base}/${nom}" ABSOLUTE)
        if(EXISTS "${chemin}" AND NOT IS_DIRECTORY "${chemin}")
            set(${sortie} "${chemin}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# The sources listed in the file liste (one path a line, relative to the root or absolute), the
# C++ ones only; fails when there is none, since a check of nothing proves nothing.
function(lire_sources liste sortie)
    file(STRINGS "${liste}" sources REGEX "\\.(cpp|h)$")
    if(NOT sources)
        message(FATAL_ERROR "no C++ source is listed in ${liste}: the check would prove nothing")
    endif()
    set(${sortie} "${sources}" PARENT_SCOPE)
endfunction()

# Follows the includes of the sources through the headers of the project found under racine. For
# each include it calls the function named by predicat with the name included, the project file it
# names (empty for a system or Qt header) and the name of a variable to set to what is wrong with
# it, left empty when nothing is. Sets sortie to one line per fault: the chain of files from the
# source to the include, then the fault. A faulty include is not followed further, and a header is
# read once, from the first source that reaches it: whoever else includes it, a fault in it is
# found there.
function(suivre_includes sources racine predicat sortie)
    set(fautes "")
    set(vus "")
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${racine}")
        if(source IN_LIST vus)
            continue()
        endif()
        list(APPEND vus "${source}")
        file(RELATIVE_PATH nom_source "${racine}" "${source}")
        set(chaine_${source} "${nom_source}")
        set(a_lire "${source}")
        while(a_lire)
            list(POP_FRONT a_lire fichier)
            get_filename_component(dossier "${fichier}" DIRECTORY)
            lignes_include("${fichier}" lignes)
            foreach(ligne IN LISTS lignes)
                nom_inclus("${ligne}" nom)
                resoudre("${nom}" "${dossier}" "${racine}" inclus)
                set(faute "")
                cmake_language(CALL ${predicat} "${nom}" "${inclus}" faute)
                if(NOT faute STREQUAL "")
                    string(APPEND fautes "\n  ${chaine_${fichier}}: ${ligne}: ${faute}")
                elseif(inclus AND NOT inclus IN_LIST vus)
                    list(APPEND vus "${inclus}")
                    list(APPEND a_lire "${inclus}")
                    file(RELATIVE_PATH nom_court "${racine}" "${inclus}")
                    set(chaine_${inclus} "${chaine_${fichier}} -> ${nom_court}")
                endif()
            endforeach()
        endwhile()
    endforeach()
    set(${sortie} "${fautes}" PARENT_SCOPE)
endfunction()

# Follows the sources listed in the file liste, as suivre_includes does, and fails with refus
# followed by the faults when the predicate finds any; else says that the sources passed.
function(verifier_sources liste racine predicat refus)
    lire_sources("${liste}" sources)
    suivre_includes("${sources}" "${racine}" ${predicat} fautes)
    if(fautes)
        message(FATAL_ERROR "${refus}:${fautes}")
    endif()
    list(LENGTH sources nombre)
    message(STATUS "${nombre} sources checked through the headers they include: none at fault")
endfunction()

# The steps between the folders of racine, in the caller's scope: dossiers lists the folders,
# suivants_A the folders a file of A includes, preuve_A_B the first file and include line that shows
# the step, nombre_fichiers the files read. Fails when there is none, since a check of nothing proves
# nothing. Each include is resolved to the file it names, as the compiler finds it, so that a folder
# reached as "../B/..." or "./../B/..." is a step to B as "B/..." is; a name that is no file of the
# tree is a system or Qt header.
macro(pas_dossiers racine)
    file(GLOB entrees LIST_DIRECTORIES true RELATIVE "${racine}" "${racine}/*")
    set(dossiers "")
    foreach(entree IN LISTS entrees)
        if(IS_DIRECTORY "${racine}/${entree}")
            list(APPEND dossiers "${entree}")
        endif()
    endforeach()
    set(nombre_fichiers 0)
    foreach(dossier IN LISTS dossiers)
        set(suivants_${dossier} "")
        file(GLOB_RECURSE fichiers RELATIVE "${racine}" "${racine}/${dossier}/*.h" "${racine}/${dossier}/*.cpp")
        list(LENGTH fichiers nombre)
        math(EXPR nombre_fichiers "${nombre_fichiers} + ${nombre}")
        foreach(fichier IN LISTS fichiers)
            lignes_include("${racine}/${fichier}" lignes)
            get_filename_component(ici "${racine}/${fichier}" DIRECTORY)
            foreach(ligne IN LISTS lignes)
                nom_inclus("${ligne}" nom)
                resoudre("${nom}" "${ici}" "${racine}" inclus)
                if(NOT inclus)
                    continue()
                endif()
                file(RELATIVE_PATH place "${racine}" "${inclus}")
                string(REGEX MATCH "^[^/]+" cible "${place}")
                if(place MATCHES "/" AND cible IN_LIST dossiers AND NOT cible STREQUAL dossier
                   AND NOT cible IN_LIST suivants_${dossier})
                    list(APPEND suivants_${dossier} "${cible}")
                    set(preuve_${dossier}_${cible} "${fichier}: ${ligne}")
                endif()
            endforeach()
        endforeach()
        list(SORT suivants_${dossier})
    endforeach()
    if(nombre_fichiers EQUAL 0)
        message(FATAL_ERROR "no source under ${racine}: the check would prove nothing")
    endif()
endmacro()
