# Runs a fuzz target over its seeds, the same way each time: cmake -DFUZZER=... -DOPTIONS=... -DSEEDS=... -DWORK=... -P
# The inputs that it finds go into WORK, which starts empty, so the committed seeds stay as they are.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
    COMMAND ${FUZZER} ${OPTIONS} -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The fuzzer found a fault: see the input in ${WORK}")
endif()
