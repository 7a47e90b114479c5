# PELLAMY_ASSERTIONS keeps every assertion in the build, whatever its type:
# assert, Q_ASSERT and the preconditions Qt checks in its headers (a
# position within a view, say), and libstdc++'s own (an index within a
# std::array). Release builds leave them all out; the sanitized preset, and
# so the fuzzing one, turns them on.
option(PELLAMY_ASSERTIONS "Keep assert, Q_ASSERT and libstdc++'s checks in every build type" OFF)

if(PELLAMY_ASSERTIONS)
  add_compile_definitions(QT_FORCE_ASSERTS _GLIBCXX_ASSERTIONS)
  foreach(language C CXX)
    foreach(type RELEASE RELWITHDEBINFO MINSIZEREL)
      string(REPLACE "-DNDEBUG" "" CMAKE_${language}_FLAGS_${type}
                     "${CMAKE_${language}_FLAGS_${type}}")
    endforeach()
  endforeach()
endif()
