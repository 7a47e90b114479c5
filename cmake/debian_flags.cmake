# PELLAMY_DEBIAN_FLAGS builds with the flags Debian builds its own packages
# with, as dpkg-buildflags gives them with every hardening feature on:
# fortified libc calls, the stack protector, read-only relocations bound at
# start-up (-z relro -z now), and the position-independent executable
# Debian's compiler makes by default. The package preset turns it on.
# They go first on the command line, as CFLAGS, CXXFLAGS and LDFLAGS would, so the
# build type's optimisation still decides.
option(PELLAMY_DEBIAN_FLAGS "Build with dpkg-buildflags' flags, every hardening feature on" OFF)

if(PELLAMY_DEBIAN_FLAGS)
  # Run from the source folder, so the file prefix map dpkg-buildflags
  # adds writes paths into the source tree as relative ones.
  foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              dpkg-buildflags --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(PREPEND CMAKE_C_FLAGS "${debian_CPPFLAGS} ${debian_CFLAGS} ")
  string(PREPEND CMAKE_CXX_FLAGS "${debian_CPPFLAGS} ${debian_CXXFLAGS} ")
  foreach(kind EXE SHARED MODULE)
    string(PREPEND CMAKE_${kind}_LINKER_FLAGS "${debian_LDFLAGS} ")
  endforeach()
endif()
