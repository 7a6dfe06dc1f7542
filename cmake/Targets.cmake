# qelmap_library(<name> FOLDERS <folder>... [USES <target>...])
# One layer of the library, made of the sources that lie directly in the folders.
function(qelmap_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# qelmap_tests(<folder> [SOURCES <pattern>...] USES <target>...)
# The tests of one layer: all below its folder, unless SOURCES picks others. CTest runs each in its own process, which
# keeps the process-wide objects fresh.
function(qelmap_tests folder)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES ${folder}/*.cpp)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARG_USES} GTest::gmock_main)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${folder} TIMEOUT 300)
endfunction()
