# Reading the includes of the project's files, shared by the checks of its layers.

# The include lines of a file, each written back as `#include "name"` or `#include <name>`, so that a
# comment after it or a semicolon in it cannot split the list. The file is read as the preprocessor
# reads it before it looks for a directive: a line ending in a backslash goes on on the next one, and
# a comment is a blank, unless its marks stand in a string or a character, which are text. So an
# include whose name is on the line after a backslash is read, and one inside a comment is not.
function(lignes_include fichier sortie)
    file(READ "${fichier}" texte)
    string(REGEX REPLACE "\\\\\r?\n" "" texte "${texte}")
    # Each string, character and comment is marked off, in the order they begin, so that the marks of
    # one inside another are not taken; then the comments marked become blanks.
    string(ASCII 1 debut)
    string(ASCII 2 fin)
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/"
           "${debut}\\0${fin}" texte "${texte}")
    string(REGEX REPLACE "${debut}/[^${fin}]*${fin}" " " texte "${texte}")
    string(REGEX REPLACE "[${debut}${fin}]" "" texte "${texte}")
    string(REGEX MATCHALL "\n[ \t]*(#|%:)[ \t]*include[ \t]*(\"[^\"\n]*\"|<[^>\n]*>)" lignes "\n${texte}")
    list(TRANSFORM lignes REPLACE "^\n[ \t]*(#|%:)[ \t]*include[ \t]*([\"<].*)$" "#include \\2")
    set(${sortie} "${lignes}" PARENT_SCOPE)
endfunction()

# The name an include line names, without its quotes or brackets.
function(nom_inclus ligne sortie)
    string(REGEX REPLACE "^#include [\"<](.*)[\">]$" "\\1" nom "${ligne}")
    set(${sortie} "${nom}" PARENT_SCOPE)
endfunction()

# The path of a file that exists, every link on the way followed as the system follows it, so that
# "l/../x" through a link l is taken beyond the link's target, as the compiler opens it.
function(chemin_reel chemin sortie)
    if(NOT chemin MATCHES "(^|/)\\.\\.(/|$)")
        file(REAL_PATH "${chemin}" reel)
        set(${sortie} "${reel}" PARENT_SCOPE)
        return()
    endif()
    string(REPLACE "/" ";" parties "${chemin}")
    set(reel "/")
    foreach(partie IN LISTS parties)
        if(partie STREQUAL "" OR partie STREQUAL ".")
            continue()
        elseif(partie STREQUAL "..")
            get_filename_component(reel "${reel}" DIRECTORY)
        else()
            file(REAL_PATH "${reel}/${partie}" reel)
        endif()
    endforeach()
    set(${sortie} "${reel}" PARENT_SCOPE)
endfunction()

# The file an include names as the compiler finds it (the name itself when it is absolute, else beside
# the including file, then under racine), at the path it really stands at, links followed: the folder
# of a file is the one it stands in, not the one a link's name makes it seem in. Empty for a system or
# Qt header.
function(resoudre nom dossier racine sortie)
    set(${sortie} "" PARENT_SCOPE)
    if(IS_ABSOLUTE "${nom}")
        set(candidats "${nom}")
    else()
        set(candidats "${dossier}/${nom}" "${racine}/${nom}")
    endif()
    foreach(chemin IN LISTS candidats)
        if(EXISTS "${chemin}" AND NOT IS_DIRECTORY "${chemin}")
            chemin_reel("${chemin}" reel)
            set(${sortie} "${reel}" PARENT_SCOPE)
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
function(suivre_includes sources racine_donnee predicat sortie)
    file(REAL_PATH "${racine_donnee}" racine)
    set(fautes "")
    set(vus "")
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${racine}")
        chemin_reel("${source}" source)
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

# The steps from the folder dossier of racine (real, links followed) to the other folders of
# dossiers, in the caller's scope: suivants_<dossier> the folders its files include, sorted, and
# preuve_<dossier>_B the first file and include line that shows the step to B; nombre_fichiers grows by
# the files it holds. Every file of the folder is read, whatever its name ends in (a ".inc" another
# includes, a header without an extension), but links, which pas_dossiers refuses. A file of no
# folder (at the root, or out of it) that a file of the folder includes is read as the folder's own:
# what it includes, the folder includes through it.
function(pas_dossier racine dossier dossiers)
    file(GLOB_RECURSE fichiers LIST_DIRECTORIES false "${racine}/${dossier}/*")
    set(a_lire "")
    foreach(fichier IN LISTS fichiers)
        if(NOT IS_SYMLINK "${fichier}")
            list(APPEND a_lire "${fichier}")
            file(RELATIVE_PATH nom "${racine}" "${fichier}")
            set(chaine_${fichier} "${nom}")
        endif()
    endforeach()
    list(LENGTH a_lire nombre)
    math(EXPR nombre "${nombre_fichiers} + ${nombre}")
    set(nombre_fichiers ${nombre} PARENT_SCOPE)
    set(vus "${a_lire}")
    set(suivants "")
    while(a_lire)
        list(POP_FRONT a_lire fichier)
        get_filename_component(ici "${fichier}" DIRECTORY)
        lignes_include("${fichier}" lignes)
        foreach(ligne IN LISTS lignes)
            nom_inclus("${ligne}" nom)
            resoudre("${nom}" "${ici}" "${racine}" inclus)
            if(NOT inclus)
                continue()
            endif()
            file(RELATIVE_PATH place "${racine}" "${inclus}")
            string(REGEX MATCH "^[^/]+" cible "${place}")
            if(place MATCHES "/" AND cible IN_LIST dossiers)
                if(NOT cible STREQUAL dossier AND NOT cible IN_LIST suivants)
                    list(APPEND suivants "${cible}")
                    set(preuve_${dossier}_${cible} "${chaine_${fichier}}: ${ligne}" PARENT_SCOPE)
                endif()
            elseif(NOT inclus IN_LIST vus)
                list(APPEND vus "${inclus}")
                list(APPEND a_lire "${inclus}")
                set(chaine_${inclus} "${chaine_${fichier}} -> ${place}")
            endif()
        endforeach()
    endwhile()
    list(SORT suivants)
    set(suivants_${dossier} "${suivants}" PARENT_SCOPE)
endfunction()

# The steps between the folders of racine, in the caller's scope: dossiers lists the folders,
# suivants_A the folders a file of A includes, preuve_A_B the first file and include line that shows
# the step, nombre_fichiers the files read, liens the links under racine, one line each. Fails when
# there is no file, since a check of nothing proves nothing. Each include is resolved to the file it
# names, as the compiler finds it, so that a folder reached as "../B/..." or "./../B/..." is a step
# to B as "B/..." is; a name that is no file is a system or Qt header.
macro(pas_dossiers racine_donnee)
    file(REAL_PATH "${racine_donnee}" racine_reelle)
    file(GLOB_RECURSE entrees LIST_DIRECTORIES true "${racine_reelle}/*")
    set(liens "")
    foreach(entree IN LISTS entrees)
        if(IS_SYMLINK "${entree}")
            file(READ_SYMLINK "${entree}" vers)
            file(RELATIVE_PATH nom_lien "${racine_reelle}" "${entree}")
            string(APPEND liens "\n  ${nom_lien} -> ${vers}")
        endif()
    endforeach()
    file(GLOB entrees LIST_DIRECTORIES true RELATIVE "${racine_reelle}" "${racine_reelle}/*")
    set(dossiers "")
    foreach(entree IN LISTS entrees)
        if(IS_DIRECTORY "${racine_reelle}/${entree}" AND NOT IS_SYMLINK "${racine_reelle}/${entree}")
            list(APPEND dossiers "${entree}")
        endif()
    endforeach()
    set(nombre_fichiers 0)
    foreach(dossier IN LISTS dossiers)
        pas_dossier("${racine_reelle}" "${dossier}" "${dossiers}")
    endforeach()
    if(nombre_fichiers EQUAL 0)
        message(FATAL_ERROR "no source under ${racine_donnee}: the check would prove nothing")
    endif()
endmacro()

# Fails with titre followed by the faults when there are any, and with the links pas_dossiers found:
# through a link, the compiler reaches a folder under a name the layers would take for another.
function(conclure titre fautes)
    set(texte "")
    if(fautes)
        string(APPEND texte "${titre}:${fautes}")
    endif()
    if(liens)
        string(APPEND texte "\n${RACINE} holds links, which hide from the layers the folder a file stands in:${liens}")
    endif()
    if(texte)
        message(FATAL_ERROR "${texte}")
    endif()
endfunction()
