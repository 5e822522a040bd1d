maze_add_bench(bench_rowmaze SOURCES bench_rowmaze.cpp LIBS rowmaze_logic)
