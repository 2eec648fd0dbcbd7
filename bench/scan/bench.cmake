# The scan pipeline in the program's own web view, run by hand under a display:
#   scripts/with-desktop.sh build/scan_bench [count]
# (The same pipeline in headless Chromium with a stand-in host: scripts/tsx.sh bench/scan/run.ts [count].)
page_bench(scan_bench "scan benchmark" bench.js=bench/scan/webkitPage.ts worker.js=web/worker/main.ts)
# The first scan of the real program, from start until every replay is listed, beside `cat`, with the web
# process's CPU time: scripts/with-desktop.sh build/startup_bench [count] [spinner|no-spinner] [fixture folder]
shell_bench(startup_bench ${PAGE_C})
