# Sourced by scripts/format.sh and scripts/check-format.sh: the files each formatter owns, from git's list
# (tracked and new files, not ignored ones), NUL-separated in the arrays cpp_files and page_files.
mapfile -d '' cpp_files < <(git ls-files -z -co --exclude-standard -- '*.cpp' '*.h')
mapfile -d '' page_files < <(git ls-files -z -co --exclude-standard -- '*.ts' '*.tsx' '*.js' '*.mjs' '*.cjs')
