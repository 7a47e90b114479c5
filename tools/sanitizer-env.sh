# Sourced by the scripts that run sanitized programs: stop at the first
# error, with a stack to read. LeakSanitizer runs with AddressSanitizer and
# needs no suppressions: neither Qt nor fontconfig leaves anything behind
# that it reports.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
