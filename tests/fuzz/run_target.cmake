# Runs one fuzz target: -DTARGET=<program> -DCORPUS=<seed dir> -DWORK=<scratch dir> -DRUNS=<n>,
# and -DOPTIONS=<more libFuzzer flags, ;-separated> when a target needs them.
# The seeds are copied, since libFuzzer adds what it finds to its first corpus
# directory; the targets write their work files in the current directory, so
# they start in a scratch one. A failing input is kept under WORK/artifacts.
#
# The targets write and read files for every input; on a disk each truncated
# file is written out again at its close, so the scratch directory goes on
# tmpfs when the machine has one.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
if(IS_DIRECTORY /dev/shm)
  get_filename_component(name ${WORK} NAME)
  string(RANDOM LENGTH 10 tag)
  set(RUN /dev/shm/marivond-fuzz-${name}-${tag})
else()
  set(RUN ${WORK}/run)
endif()
file(MAKE_DIRECTORY ${RUN})
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
execute_process(
  COMMAND ${TARGET} -runs=${RUNS} ${OPTIONS} -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus
  WORKING_DIRECTORY ${RUN}
  RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${RUN})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TARGET} failed (${rc}); the input it failed on is in ${WORK}/artifacts")
endif()
file(REMOVE_RECURSE ${WORK}/corpus)
