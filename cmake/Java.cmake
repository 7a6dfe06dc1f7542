find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-path,-classfile -Werror)

# qelmap_jar(<name> FOLDER <folder> [USES <jar or jar target>...])
function(qelmap_jar name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.java)
    add_jar(${name} SOURCES ${sources} INCLUDE_JARS ${ARG_USES})
endfunction()

# qelmap_jni_library(<name> <source> <target to link>...)
# A native helper for Java code, beside libqelmap.so.
function(qelmap_jni_library name source)
    add_library(${name} SHARED ${source})
    target_link_libraries(${name} PRIVATE jni_headers ${ARGN})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
