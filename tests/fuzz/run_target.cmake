# Runs one fuzz target: -DTARGET=<program> -DCORPUS=<seed dir> -DWORK=<scratch dir> -DRUNS=<n>,
# and -DOPTIONS=<more libFuzzer flags, ;-separated> when a target needs them.
# The seeds are copied, since libFuzzer adds what it finds to its first corpus
# directory; the targets write their work files in the current directory, so
# they start in a scratch one. A failing input is kept under WORK/artifacts.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/run ${WORK}/artifacts)
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
execute_process(
  COMMAND ${TARGET} -runs=${RUNS} ${OPTIONS} -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  WORKING_DIRECTORY ${WORK}/run
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TARGET} failed (${rc}); the input it failed on is in ${WORK}/artifacts")
endif()
file(REMOVE_RECURSE ${WORK}/corpus ${WORK}/run)
