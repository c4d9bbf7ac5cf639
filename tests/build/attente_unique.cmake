cmake_minimum_required(VERSION 3.25)

# Fails when a source of RACINE runs the event loop itself (processEvents, a QEventLoop of its own)
# anywhere but in the program's one wait, platform/Horloge.cpp, which holds the user's input until
# the command has returned; each such line is named. A dialog's own loop (exec) is the dialog's.
set(attente platform/Horloge.cpp)
if(NOT EXISTS "${RACINE}/${attente}")
    message(FATAL_ERROR "${RACINE}/${attente} does not exist: the check would prove nothing")
endif()

file(GLOB_RECURSE fichiers RELATIVE "${RACINE}" "${RACINE}/*.h" "${RACINE}/*.cpp")
list(REMOVE_ITEM fichiers "${attente}")
set(fautes "")
foreach(fichier IN LISTS fichiers)
    file(STRINGS "${RACINE}/${fichier}" lignes REGEX "processEvents|QEventLoop")
    foreach(ligne IN LISTS lignes)
        string(STRIP "${ligne}" ligne)
        if(NOT ligne MATCHES "^//")
            string(APPEND fautes "\n  ${fichier}: ${ligne}")
        endif()
    endforeach()
endforeach()
if(fautes)
    message(FATAL_ERROR "The event loop runs outside the one wait (${attente}): the user's input "
                        "could start a command inside another${fautes}")
endif()
list(LENGTH fichiers nombre)
message(STATUS "${nombre} sources run no event loop of their own")
