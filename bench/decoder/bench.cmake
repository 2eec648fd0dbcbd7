# The decoder benchmark in the program's own web view (JavaScriptCore), run by hand under a display:
#   scripts/with-desktop.sh build/decoder_bench [seconds per figure]
# (The same in Node: scripts/tsx.sh bench/decoder/decoder.bench.ts [seconds per figure].)
page_bench(decoder_bench "decoder benchmark" bench.js=bench/decoder/webkitPage.ts contender.js=bench/decoder/webContender.ts)
