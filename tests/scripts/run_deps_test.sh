#!/usr/bin/env bash
# scripts/run builds the target run_deps, which takes in the app, every module it loads and the
# stand-in service, and not one of the test or benchmark programs or their objects.
# Arguments: NINJA BUILD_DIR RUN_SCRIPT FILE... (the files run_deps must build).
set -euo pipefail
ninja=$1 build=$2 run_script=$3
shift 3

grep -q -- "--target run_deps" "$run_script" || { echo "scripts/run does not build run_deps"; exit 1; }

# Everything a command of a build of run_deps from nothing writes, relative to the build folder.
outputs=$("$ninja" -C "$build" -t commands run_deps | grep -oE ' -o [^ ]+' | cut -c5-)
failed=0
for file in "$@"; do
    if ! grep -qxF "${file#"$build"/}" <<<"$outputs"; then
        echo "run_deps does not build $file"
        failed=1
    fi
done
if grep -E '^(tests|bench)/' <<<"$outputs"; then
    echo "run_deps builds the test or benchmark files above"
    failed=1
fi
exit $failed
