find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

# qelmap_library(<name> FOLDERS <folder>... [USES <target>...])
# One layer of the library, made of the sources that lie directly in the folders.
function(qelmap_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    if(CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/src")
        qelmap_check_includes(${name} FOLDERS ${ARG_FOLDERS} USES ${ARG_USES})
    endif()
endfunction()

# qelmap_check_includes(<target> FOLDERS <folder>... [USES <target>...])
# Fails the build of the target when a file in its folders includes from a folder of a layer that it does not use.
# A layer sees its own folders and all that the layers it uses see.
function(qelmap_check_includes target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    set(sees ${ARG_FOLDERS})
    foreach(used IN LISTS ARG_USES)
        if(TARGET ${used})
            get_target_property(below ${used} QELMAP_SEES)
            if(below)
                list(APPEND sees ${below})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES sees)
    set_target_properties(${target} PROPERTIES QELMAP_SEES "${sees}")

    list(TRANSFORM ARG_FOLDERS APPEND "/*.[ch]*" OUTPUT_VARIABLE patterns)
    file(GLOB files CONFIGURE_DEPENDS ${patterns})
    set(checker ${PROJECT_SOURCE_DIR}/cmake/check-includes.py)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes)
    add_custom_command(OUTPUT ${stamp}
        COMMAND Python3::Interpreter ${checker} --root ${PROJECT_SOURCE_DIR}/src --layer ${target} --sees ${sees}
                --stamp ${stamp} ${files}
        DEPENDS ${checker} ${files}
        COMMENT "Checking that ${target} includes only the layers below it"
        VERBATIM)
    target_sources(${target} PRIVATE ${stamp})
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
