# Every source of the project is laid out as .clang-format says, apart from the tables fenced with
# "clang-format off" / "clang-format on", so that a change's layout is checked by the build and not
# by review. Run by CTest with -DRACINE=<source folder> -DCLANG_FORMAT=<program>.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format was not found: scripts/setup.sh installs it")
endif()
set(fichiers)
foreach(dossier src tests bench fuzz tools)
    file(GLOB_RECURSE trouves ${RACINE}/${dossier}/*.cpp ${RACINE}/${dossier}/*.h)
    list(APPEND fichiers ${trouves})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${fichiers}
    WORKING_DIRECTORY ${RACINE} RESULT_VARIABLE issue ERROR_VARIABLE sortie)
if(NOT issue EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted[^\n]*" lignes "${sortie}")
    list(JOIN lignes "\n" lignes)
    message(FATAL_ERROR "Lines not laid out as .clang-format says (git clang-format, or "
                        "clang-format -i on the file; fence a hand-laid table):\n${lignes}")
endif()
