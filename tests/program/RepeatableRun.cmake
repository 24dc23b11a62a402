# Runs the program headless twice with the same script and checks that both runs wrote the same
# screenshots, byte for byte. Variables: PROGRAM, SCRIPT, WORK_DIR, SIZE.
foreach(run a b)
  set(dir "${WORK_DIR}/${run}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/docs")
  execute_process(
    COMMAND "${PROGRAM}" --headless --size ${SIZE} --documents "${dir}/docs"
            --frames 120 --script "${SCRIPT}"
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${result}")
  endif()
  foreach(shot before.png after.png)
    if(NOT EXISTS "${dir}/${shot}")
      message(FATAL_ERROR "run ${run} wrote no ${shot}")
    endif()
  endforeach()
endforeach()
foreach(shot before.png after.png)
  file(SHA256 "${WORK_DIR}/a/${shot}" first)
  file(SHA256 "${WORK_DIR}/b/${shot}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${shot} differs between two runs of the same script")
  endif()
endforeach()
