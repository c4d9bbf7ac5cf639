cmake_minimum_required(VERSION 3.25)

# Fails when the test program PROGRAMME has a test function that FONCTIONS (its functions
# registered with CTest, separated by commas) leaves out, or names one it does not have: a test
# registered function by function runs no other, so that a function added to the program but not
# to its registration would never run.
execute_process(COMMAND "${PROGRAMME}" -functions OUTPUT_VARIABLE sortie RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAMME} -functions ended with ${code}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" definies "${sortie}")
list(TRANSFORM definies REPLACE "\\(\\)$" "")
if(NOT definies)
    message(FATAL_ERROR "${PROGRAMME} lists no test function: the check would prove nothing")
endif()
string(REPLACE "," ";" enregistrees "${FONCTIONS}")
set(absentes ${definies})
list(REMOVE_ITEM absentes ${enregistrees})
set(inconnues ${enregistrees})
list(REMOVE_ITEM inconnues ${definies})
if(absentes OR inconnues)
    message(FATAL_ERROR "Test functions never run: ${absentes}; registered but not in the program: ${inconnues}")
endif()
list(LENGTH definies nombre)
message(STATUS "the ${nombre} test functions are each registered")
