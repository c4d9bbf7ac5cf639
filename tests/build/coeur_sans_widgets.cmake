cmake_minimum_required(VERSION 3.25)

# Follows the includes of every source of the core (SOURCES: one path a line) through the headers of
# the project under RACINE, as the compiler took them (its accounts, in COMPTES: includes.cmake),
# and fails when one of them includes a header of a widget-based module of Qt, by class name
# (<QComboBox>), by module path (<QtWidgets/QWidget>) or as a whole module (<QtWidgets>), naming the
# chain of files that leads to it. ENTETES lists the headers of those modules, one name a line, with
# each module's own name. The module path needs the check: the core's include path holds the folder
# above every Qt module, so <QtWidgets/...> would compile.
include(${CMAKE_CURRENT_LIST_DIR}/includes.cmake)

file(STRINGS "${ENTETES}" entetes)
if(NOT "QWidget" IN_LIST entetes)
    message(FATAL_ERROR "${ENTETES} does not list <QWidget>: the check would prove nothing")
endif()
foreach(entete IN LISTS entetes)
    set(entete_widgets_${entete} TRUE)
endforeach()

function(entete_widgets nom inclus faute)
    string(REGEX REPLACE "/.*" "" module "${nom}")
    if(NOT inclus AND (entete_widgets_${nom} OR (NOT module STREQUAL nom AND entete_widgets_${module})))
        set(${faute} "a widget header" PARENT_SCOPE)
    endif()
endfunction()

verifier_sources("${SOURCES}" "${RACINE}" entete_widgets
    "The core includes widget headers, which only windows use")
