# Runs the scenario runner on one script and compares what it prints with the expected output
# beside the script: SCRIPT.expected for standard output, and, for a script that must be refused,
# SCRIPT.error for the message on standard error (the run must then fail).
# SCRIPT.args, when present, holds more options for the runner on one line (--seed N).
string(REGEX REPLACE "\\.scenario$" "" base "${SCRIPT}")
set(extra_args "")
if(EXISTS "${base}.args")
  file(READ "${base}.args" extra_args)
  string(STRIP "${extra_args}" extra_args)
  separate_arguments(extra_args)
endif()
execute_process(COMMAND "${PROGRAM}" --bundle "${BUNDLE}" ${extra_args} "${SCRIPT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(EXISTS "${base}.error")
  file(READ "${base}.error" expected_error)
  if(result EQUAL 0)
    message(FATAL_ERROR "the script ran although it should be refused")
  endif()
  string(FIND "${errors}" "${expected_error}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected on standard error:\n${expected_error}\ngot:\n${errors}")
  endif()
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR "the runner failed (${result}):\n${errors}")
endif()
# The bundle's version is read from the bundle, as the game reads it.
string(FIND "${errors}" "unknown bundle version" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the runner did not read the bundle's version:\n${errors}")
endif()
file(READ "${base}.expected" expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs from ${base}.expected:\n${output}")
endif()
