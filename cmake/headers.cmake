# Makes one folder's headers (or one header) includable as "folder/name.h" by
# a target and by whatever links it, and nothing else. The target's include
# path is a folder of its own in the build tree holding a link to that source
# folder alone, not the whole source tree, so code that includes a header of
# a library it does not link fails to compile: the layering is the build's.
function(pellamy_expose_headers target path)
  set(root "${PROJECT_BINARY_DIR}/headers/${target}")
  get_filename_component(parent "${root}/${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${path}" "${root}/${path}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
