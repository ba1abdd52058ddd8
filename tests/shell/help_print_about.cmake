# Tests of the help window and its texts, the About window, and printing the
# results. Included from this folder's CMakeLists.txt.
if(TARGET quorvane_shell)
    add_executable(help_print_about_tests
        help_window_test.cpp
        about_window_test.cpp
        print_test.cpp
    )
    target_link_libraries(help_print_about_tests PRIVATE quorvane_shell quorvane_test_main)
    target_compile_definitions(help_print_about_tests PRIVATE
        QUORVANE_TEST_RESOURCE_DIR="${QUORVANE_RESOURCE_DIR}"
        QUORVANE_HELP_SOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/help")
    if(TARGET quorvane_resources)
        add_dependencies(help_print_about_tests quorvane_resources)
    endif()
    gtest_discover_tests(help_print_about_tests PROPERTIES ENVIRONMENT "${QUORVANE_TEST_ENV}")
endif()
