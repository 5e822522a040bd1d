# How the suite declares its targets. Libraries are toolkit-free unless they ask
# for Qt's code generator: Qt's moc runs only on the targets that call
# maze_use_qt_tools, so a logic library never sees it.

include(GNUInstallDirs)

# maze_use_qt_tools(target): moc for the target's Q_OBJECT classes.
function(maze_use_qt_tools target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# maze_add_program(name LOGIC sources... WINDOW sources...): one of the three
# windowed programs, from the sources in the current folder.
#   <name>_logic   static library, toolkit-free, over core (tests and mazekit link it);
#   <name>_window  static library, the window over the logic and platform (the
#                  window tests drive it);
#   <name>         the program, main.cpp, installed into the binary folder.
# The fuzz build has no toolkit: there only the logic library is declared.
function(maze_add_program name)
  cmake_parse_arguments(ARG "" "" "LOGIC;WINDOW" ${ARGN})
  add_library(${name}_logic STATIC ${ARG_LOGIC})
  target_include_directories(${name}_logic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_logic PUBLIC core)
  if(MAZE_FUZZ)
    return()
  endif()

  add_library(${name}_window STATIC ${ARG_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name}_logic platform)
  maze_use_qt_tools(${name}_window)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_window)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
