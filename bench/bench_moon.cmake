jw_add_bench(bench_moon jw_astro jw_core)
