# Runs make_artwork into a scratch folder and requires every file it writes to
# be byte-for-byte identical to the committed copy, so the committed artwork
# always matches the generator and the generator stays deterministic.
# EMULATOR, when given, is the command line that runs the generator (an
# emulated processor of another kind).
#
#   cmake -DGENERATOR=<make_artwork> -DOUTPUT_DIR=<scratch folder>
#         -DREFERENCE_DIR=<committed resources folder> [-DEMULATOR=<command>]
#         -P compare.cmake

foreach(required GENERATOR OUTPUT_DIR REFERENCE_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "compare.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUTPUT_DIR}" RESULT_VARIABLE generator_status
                ERROR_VARIABLE generator_complaints)
if(NOT generator_status EQUAL 0)
  message(FATAL_ERROR "make_artwork failed: ${generator_status}\n${generator_complaints}")
endif()

file(GLOB_RECURSE generated_files LIST_DIRECTORIES false RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*")
if(NOT generated_files)
  message(FATAL_ERROR "make_artwork wrote no files into ${OUTPUT_DIR}")
endif()

set(stale_files "")
foreach(name IN LISTS generated_files)
  if(NOT EXISTS "${REFERENCE_DIR}/${name}")
    list(APPEND stale_files "${name} (not committed)")
    continue()
  endif()
  file(SHA256 "${OUTPUT_DIR}/${name}" generated_hash)
  file(SHA256 "${REFERENCE_DIR}/${name}" committed_hash)
  if(NOT generated_hash STREQUAL committed_hash)
    list(APPEND stale_files "${name}")
  endif()
endforeach()

if(stale_files)
  list(JOIN stale_files "\n  " stale_list)
  message(FATAL_ERROR "Regenerated artwork differs from the committed copy:\n  ${stale_list}\n"
                      "Run make_artwork ${REFERENCE_DIR} and commit the result.")
endif()
list(LENGTH generated_files file_count)
message(STATUS "All ${file_count} artwork files match the committed copies.")
