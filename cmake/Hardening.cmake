# Hardened programs, with the protections Debian builds its packages with
# (dpkg-buildflags with hardening=+all): a strong stack protector, fortified
# libc calls, position-independent executables, read-only relocations bound at
# start, and on x86 stack clash and control flow protection.
if(NOT MAZE_HARDEN OR MAZE_FUZZ)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "MAZE_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()
# Fortified calls need the optimiser (without it glibc only warns), and the
# package build may bring its own level from dpkg-buildflags.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
