# One place for the warning set, so every target of the project is built alike.
add_library(trevolux_warnings INTERFACE)
target_compile_options(trevolux_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough)
if(TREVOLUX_WERROR)
    target_compile_options(trevolux_warnings INTERFACE -Werror)
endif()
target_compile_definitions(trevolux_warnings INTERFACE
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
