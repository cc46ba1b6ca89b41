# Labels and environments of single tests of a program.
#
# Labels the tests of a GoogleTest program whose full names match one of the
# given regular expressions with "linux_only": they need what only Linux has
# (chattr, tmpfs mounts, root's view of file modes, FIFOs), and the Windows run under
# Wine leaves them out with "ctest -LE linux_only".
#
# Tests are discovered when CTest runs, so the labels are set by a small CTest
# script that runs after the discovery script of the same program.
function(corvane_linux_only_tests target)
  list(JOIN ARGN "|" pattern)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
  file(WRITE "${script}"
    "foreach(corvane_test IN LISTS ${target}_TESTS)\n"
    "  if(corvane_test MATCHES [==[${pattern}]==])\n"
    "    set_tests_properties(\"\${corvane_test}\" PROPERTIES LABELS linux_only)\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# Gives the tests of a GoogleTest program whose full names match the regular
# expression their own environment (NAME=VALUE entries), in place of the one
# every test of the program gets, in the same way.
function(corvane_test_environment target pattern)
  string(MD5 key "${pattern}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment_${key}.cmake")
  list(JOIN ARGN ";" environment)
  file(WRITE "${script}"
    "foreach(corvane_test IN LISTS ${target}_TESTS)\n"
    "  if(corvane_test MATCHES [==[${pattern}]==])\n"
    "    set_tests_properties(\"\${corvane_test}\" PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# Lets the tests of a GoogleTest program whose full names match the regular
# expression hold a resource while they run, in the same way: CTest never runs
# two tests holding the same one at once.
function(corvane_test_resource_lock target pattern resource)
  string(MD5 key "${pattern}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_lock_${key}.cmake")
  file(WRITE "${script}"
    "foreach(corvane_test IN LISTS ${target}_TESTS)\n"
    "  if(corvane_test MATCHES [==[${pattern}]==])\n"
    "    set_tests_properties(\"\${corvane_test}\" PROPERTIES RESOURCE_LOCK [==[${resource}]==])\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
