# The program folder: the executable's folder in the build tree, laid out complete and writable
# so that the program runs from the build as it runs installed.
set(TREVOLUX_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)

find_path(TREVOLUX_AFM_DIR Helvetica.afm
    PATHS /usr/share/ruby-prawn/fonts
    DOC "Folder of the Adobe core-14 AFM files (Debian ruby-prawn)"
    REQUIRED NO_DEFAULT_PATH)

# The PDF writer lists every .afm file it finds in Fonts, so only these are copied.
set(TREVOLUX_AFM_FILES Helvetica.afm Helvetica-Bold.afm Helvetica-Oblique.afm MustRead.html)
set(TREVOLUX_PROGRAM_SUBDIRS Images Images/imagesPDF Fonts Doc Menu TEMP Base)

set(_font_outputs)
foreach(_f IN LISTS TREVOLUX_AFM_FILES)
    list(APPEND _font_outputs ${TREVOLUX_PROGRAM_DIR}/Fonts/${_f})
    add_custom_command(OUTPUT ${TREVOLUX_PROGRAM_DIR}/Fonts/${_f}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TREVOLUX_PROGRAM_DIR}/Fonts
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TREVOLUX_AFM_DIR}/${_f}
                ${TREVOLUX_PROGRAM_DIR}/Fonts/${_f}
        DEPENDS ${TREVOLUX_AFM_DIR}/${_f}
        VERBATIM)
endforeach()

set(_mkdirs)
foreach(_d IN LISTS TREVOLUX_PROGRAM_SUBDIRS)
    list(APPEND _mkdirs COMMAND ${CMAKE_COMMAND} -E make_directory ${TREVOLUX_PROGRAM_DIR}/${_d})
endforeach()
add_custom_target(program_fonts DEPENDS ${_font_outputs})
# A fuzzing build has no program to run: its folder is made only when something asks for it.
if(TREVOLUX_FUZZ)
    add_custom_target(program_folder ${_mkdirs} VERBATIM)
else()
    add_custom_target(program_folder ALL ${_mkdirs} VERBATIM)
endif()
add_dependencies(program_folder program_fonts)

# cmake --install lays out the same tree under its prefix; empty folders are created too.
foreach(_d IN LISTS TREVOLUX_PROGRAM_SUBDIRS)
    install(DIRECTORY DESTINATION ${_d})
endforeach()
# Only what the build made: the lists, prices and working files of a run stay in the build tree.
install(DIRECTORY ${TREVOLUX_PROGRAM_DIR}/Fonts ${TREVOLUX_PROGRAM_DIR}/Images ${TREVOLUX_PROGRAM_DIR}/Doc
    DESTINATION .
    PATTERN "LogoSR1" EXCLUDE)
