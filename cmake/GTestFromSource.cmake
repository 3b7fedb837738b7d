# A cross build cannot use the host's GoogleTest libraries: build Debian's GoogleTest sources
# (libgtest-dev, /usr/src/googletest) with the target's compiler; they define the same GTest::
# targets that find_package gives natively.
set(OSTREL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${OSTREL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
