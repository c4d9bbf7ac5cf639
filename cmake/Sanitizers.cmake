# TREVOLUX_SANITIZE instruments every target of the build, program and tests alike
# (scripts/sanitize.sh): "address" with AddressSanitizer and UndefinedBehaviorSanitizer, undefined
# behaviour stopping the run as a crash does; "thread" with ThreadSanitizer.
set(TREVOLUX_SANITIZE "" CACHE STRING "Instrument the whole build: address (with undefined behaviour) or thread")
set_property(CACHE TREVOLUX_SANITIZE PROPERTY STRINGS "" address thread)
if(TREVOLUX_SANITIZE STREQUAL "address")
    # gcc's "undefined" leaves out two checks of floating point: a double converted to an integer
    # that cannot hold it (a calculation's result, a picture's size or width) and a division by
    # zero, which the program never means as an infinity.
    set(_sanitizers address,undefined,float-cast-overflow,float-divide-by-zero)
    set(_options -fno-sanitize-recover=all)
elseif(TREVOLUX_SANITIZE STREQUAL "thread")
    set(_sanitizers thread)
elseif(NOT TREVOLUX_SANITIZE STREQUAL "")
    message(FATAL_ERROR "TREVOLUX_SANITIZE is address, thread or empty, not '${TREVOLUX_SANITIZE}'")
endif()
if(DEFINED _sanitizers)
    if(TREVOLUX_FUZZ)
        message(FATAL_ERROR "The fuzzing build has sanitizers of its own: TREVOLUX_SANITIZE goes without it")
    endif()
    # Frame pointers: the reports' stacks come whole.
    add_compile_options(-fsanitize=${_sanitizers} ${_options} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${_sanitizers})
endif()
