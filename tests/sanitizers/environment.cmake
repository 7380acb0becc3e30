# Sanitizer settings for every test of a ZORVENT_SANITIZE build. ctest runs this script as it
# reads the lists of tests, before it starts any, so every test inherits them, and so does every
# program a test starts, unless it clears its environment.
include_guard(GLOBAL)

# Options already in the environment come after ours, and so win.
function(set_sanitizer_options variable options)
    if("$ENV{${variable}}" STREQUAL "")
        set(ENV{${variable}} "${options}")
    else()
        set(ENV{${variable}} "${options}:$ENV{${variable}}")
    endif()
endfunction()

# Stops at the first error, with its stack; also looks for locals used after their function
# returned and for globals used before their initialiser ran.
set_sanitizer_options(ASAN_OPTIONS "halt_on_error=1:detect_leaks=1:\
detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1")
# Leaks are looked for everywhere; the file names the few that third-party libraries keep.
set_sanitizer_options(LSAN_OPTIONS
    "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
# The build makes every undefined behaviour fatal; the stack shows where it happened.
set_sanitizer_options(UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1")
