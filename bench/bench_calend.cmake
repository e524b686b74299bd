jw_add_bench(bench_calend jw_core)
