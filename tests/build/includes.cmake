# Reading the includes of the project's files, shared by the checks of its layers, from the accounts
# the compiler gave of them (compte/CompteIncludes.h): COMPTES holds one for each C++ file under the
# root, at the file's path under the root followed by ".compte".
include(${CMAKE_CURRENT_LIST_DIR}/compte_includes.cmake)

# The lines of the account of unite (a file under racine), in sortie. Fails when there is none, or
# when the file changed after it was made: a check of an old account proves nothing.
function(lire_compte racine unite sortie)
    file(RELATIVE_PATH nom "${racine}" "${unite}")
    set(compte "${COMPTES}/${nom}.compte")
    if(NOT EXISTS "${compte}")
        message(FATAL_ERROR "${COMPTES} holds no account of the includes of ${nom}: "
                            "build the project first")
    endif()
    file(TIMESTAMP "${unite}" change "%s" UTC)
    file(TIMESTAMP "${compte}" fait "%s" UTC)
    if(change GREATER fait)
        message(FATAL_ERROR "${nom} changed after the account of its includes was made: "
                            "build the project first")
    endif()
    file(STRINGS "${compte}" lignes ENCODING UTF-8)
    set(${sortie} "${lignes}" PARENT_SCOPE)
endfunction()

# The name an include line names, without its quotes or brackets.
function(nom_inclus ligne sortie)
    string(REGEX REPLACE "^#[a-z_]+ [\"<](.*)[\">]$" "\\1" nom "${ligne}")
    set(${sortie} "${nom}" PARENT_SCOPE)
endfunction()

# The sources listed in the file liste (one path a line, relative to racine or absolute), the C++
# ones under racine only, where they really stand: those the build makes elsewhere are its own.
# Fails when there is none, since a check of nothing proves nothing.
function(lire_sources liste racine_donnee sortie)
    file(REAL_PATH "${racine_donnee}" racine)
    file(STRINGS "${liste}" listees REGEX "\\.(cpp|h)$")
    set(sources "")
    foreach(source IN LISTS listees)
        file(REAL_PATH "${source}" source BASE_DIRECTORY "${racine}")
        file(RELATIVE_PATH nom "${racine}" "${source}")
        if(NOT nom MATCHES "^\\.\\./")
            list(APPEND sources "${source}")
        endif()
    endforeach()
    if(NOT sources)
        message(FATAL_ERROR "no C++ source under ${racine_donnee} is listed in ${liste}: "
                            "the check would prove nothing")
    endif()
    set(${sortie} "${sources}" PARENT_SCOPE)
endfunction()

# Follows the includes of the sources (under racine, where they really stand) through the headers of
# the project, as the compiler entered them from each. For each include it calls the function named
# by predicat with the name included, the project file it names (empty for a system or Qt header, or
# one the compiler did not find) and the name of a variable to set to what is wrong with it, left
# empty when nothing is. Sets sortie to one line per fault: the chain of files from the source to
# the include, then the fault; a file the compiler could not read is one. A faulty include is not
# followed further, and each include line of a file is judged once, from the first source that
# reaches it.
function(suivre_includes sources racine_donnee predicat sortie)
    file(REAL_PATH "${racine_donnee}" racine)
    set(fautes "")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH nom_source "${racine}" "${source}")
        lire_compte("${racine}" "${source}" lignes)
        set(chaine_0 "${nom_source}")
        set(chemin_0 "${source}")
        set(coupe "")
        foreach(ligne IN LISTS lignes)
            if(ligne MATCHES "^X\t(.*)$")
                string(APPEND fautes "\n  ${nom_source}: the compiler could not read it: ${CMAKE_MATCH_1}")
                continue()
            elseif(ligne MATCHES "^[ES]\t([0-9]+)\t([01])\t([^\t]*)\t(.*)$")
                set(profondeur "${CMAKE_MATCH_1}")
                set(inclus "${CMAKE_MATCH_3}")
                set(directive "${CMAKE_MATCH_4}")
                if(CMAKE_MATCH_2)
                    set(inclus "")
                endif()
            elseif(ligne MATCHES "^M\t([0-9]+)\t(.*)$")
                set(profondeur "${CMAKE_MATCH_1}")
                set(inclus "")
                set(directive "${CMAKE_MATCH_2}")
            else()
                continue()
            endif()
            if(NOT coupe STREQUAL "" AND profondeur GREATER coupe)
                continue()
            endif()
            set(coupe "")
            math(EXPR haut "${profondeur} - 1")
            nom_inclus("${directive}" nom)
            set(faute "")
            cmake_language(CALL ${predicat} "${nom}" "${inclus}" faute)
            if(NOT faute STREQUAL "")
                set(coupe ${profondeur})
                string(MD5 cle "${chemin_${haut}}\t${directive}")
                if(NOT DEFINED juge_${cle})
                    set(juge_${cle} TRUE)
                    string(APPEND fautes "\n  ${chaine_${haut}}: ${directive}: ${faute}")
                endif()
            elseif(NOT inclus STREQUAL "")
                file(RELATIVE_PATH place "${racine}" "${inclus}")
                set(chemin_${profondeur} "${inclus}")
                set(chaine_${profondeur} "${chaine_${haut}} -> ${place}")
            endif()
        endforeach()
    endforeach()
    set(${sortie} "${fautes}" PARENT_SCOPE)
endfunction()

# Follows the sources listed in the file liste, as suivre_includes does, and fails with refus
# followed by the faults when the predicate finds any; else says that the sources passed.
function(verifier_sources liste racine predicat refus)
    lire_sources("${liste}" "${racine}" sources)
    suivre_includes("${sources}" "${racine}" ${predicat} fautes)
    if(fautes)
        message(FATAL_ERROR "${refus}:${fautes}")
    endif()
    list(LENGTH sources nombre)
    message(STATUS "${nombre} sources checked through the headers they include: none at fault")
endfunction()

# The folder of dossiers that the path place (under the root) stands in, in sortie; empty for a
# file of no folder (at the root, or out of it).
function(dossier_de place dossiers sortie)
    string(REGEX MATCH "^[^/]+" dossier "${place}")
    if(NOT place MATCHES "/" OR NOT dossier IN_LIST dossiers)
        set(dossier "")
    endif()
    set(${sortie} "${dossier}" PARENT_SCOPE)
endfunction()

# The steps between folders that the compiler took in the unit unite of racine, added to those of
# the caller's scope (see pas_dossiers); a unit it could not read is added to illisibles. A file of
# no folder that a folder's file includes is read as the folder's own: what it includes, the folder
# includes through it.
function(pas_unite racine unite dossiers)
    lire_compte("${racine}" "${unite}" lignes)
    file(RELATIVE_PATH nom "${racine}" "${unite}")
    dossier_de("${nom}" "${dossiers}" porteur_0)
    set(chaine_0 "${nom}")
    foreach(ligne IN LISTS lignes)
        if(ligne MATCHES "^X\t(.*)$")
            string(APPEND illisibles "\n  ${nom}: ${CMAKE_MATCH_1}")
            set(illisibles "${illisibles}" PARENT_SCOPE)
            continue()
        elseif(NOT ligne MATCHES "^([ES])\t([0-9]+)\t0\t([^\t]*)\t(.*)$")
            continue()
        endif()
        set(entre "${CMAKE_MATCH_1}")
        set(profondeur "${CMAKE_MATCH_2}")
        set(directive "${CMAKE_MATCH_4}")
        file(RELATIVE_PATH place "${racine}" "${CMAKE_MATCH_3}")
        math(EXPR haut "${profondeur} - 1")
        set(de "${porteur_${haut}}")
        dossier_de("${place}" "${dossiers}" vers)
        if(entre STREQUAL "E")
            # What the file includes, its folder includes; a file of no folder, its includer's.
            set(porteur_${profondeur} "${vers}")
            set(chaine_${profondeur} "${place}")
            if(vers STREQUAL "")
                set(porteur_${profondeur} "${de}")
                set(chaine_${profondeur} "${chaine_${haut}} -> ${place}")
            endif()
        endif()
        if(NOT vers STREQUAL "" AND NOT de STREQUAL "" AND NOT vers STREQUAL de AND NOT vers IN_LIST suivants_${de})
            list(APPEND suivants_${de} "${vers}")
            set(suivants_${de} "${suivants_${de}}" PARENT_SCOPE)
            set(preuve_${de}_${vers} "${chaine_${haut}}: ${directive}" PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# The steps between the folders of racine, in the caller's scope: dossiers lists the folders,
# suivants_A the folders a file of A includes, sorted, preuve_A_B the first file and include line
# that shows the step, nombre_fichiers the files read, liens the links under racine and illisibles
# the files the compiler could not read, one line each. Fails when there is no file, since a check
# of nothing proves nothing. Each C++ file under racine is read as the compiler took it as a unit of
# its own, and as it took it inside every other unit that includes it; each file it entered is taken
# where it really stands, links followed, so that a folder reached as "../B/..." or through a link
# is a step to B as "B/..." is.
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
    unites_cpp("${racine_reelle}" unites)
    list(LENGTH unites nombre_fichiers)
    if(nombre_fichiers EQUAL 0)
        message(FATAL_ERROR "no source under ${racine_donnee}: the check would prove nothing")
    endif()
    set(illisibles "")
    foreach(unite IN LISTS unites)
        pas_unite("${racine_reelle}" "${unite}" "${dossiers}")
    endforeach()
    foreach(dossier IN LISTS dossiers)
        list(SORT suivants_${dossier})
    endforeach()
endmacro()

# Fails with titre followed by the faults when there are any, with the files the compiler could not
# read (their steps unknown) and with the links pas_dossiers found: through a link, the compiler
# reaches a folder under a name the layers would take for another.
function(conclure titre fautes)
    set(texte "")
    if(fautes)
        string(APPEND texte "${titre}:${fautes}")
    endif()
    if(illisibles)
        string(APPEND texte "\nThe compiler could not read files of ${RACINE}, whose includes are unknown:${illisibles}")
    endif()
    if(liens)
        string(APPEND texte "\n${RACINE} holds links, which hide from the layers the folder a file stands in:${liens}")
    endif()
    if(texte)
        message(FATAL_ERROR "${texte}")
    endif()
endfunction()
