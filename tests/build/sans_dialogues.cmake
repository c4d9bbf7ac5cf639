cmake_minimum_required(VERSION 3.25)

# Follows the includes of every source of the core (SOURCES: one path a line) through the headers of
# the project under RACINE, as the compiler took them (its accounts, in COMPTES: includes.cmake),
# and fails when one of them reaches RACINE/INTERDIT, naming the chain of files that leads to it.
include(${CMAKE_CURRENT_LIST_DIR}/includes.cmake)

get_filename_component(interdit "${RACINE}/${INTERDIT}" ABSOLUTE)
if(NOT EXISTS "${interdit}")
    message(FATAL_ERROR "${interdit} does not exist: the check would prove nothing")
endif()
# Where it really stands, as the includes are resolved.
file(REAL_PATH "${interdit}" interdit)

function(interdit_inclus nom inclus faute)
    if(inclus STREQUAL interdit)
        set(${faute} "the dialogs' interface" PARENT_SCOPE)
    endif()
endfunction()

verifier_sources("${SOURCES}" "${RACINE}" interdit_inclus
    "The core includes the dialogs' interface, which only windows use")
