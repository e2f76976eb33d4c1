#!/usr/bin/env bash
# start_devserver (scripts/lib/devserver.sh) stops the script with a message naming the port when
# another program holds it, and otherwise returns once the service serves and stops it at the end.
# Argument: DEVSERVER (the program).
set -euo pipefail
devserver=$1
source "$(dirname "$0")/../../scripts/lib/devserver.sh"

# Another program holds a port the system chose: here a stand-in service of the test's own.
held=$(mktemp)
"$devserver" --port 0 >"$held" 2>&1 &
holder=$!
trap 'kill $holder 2>/dev/null || true; rm -f "$held"' EXIT
until grep -q "^devserver: serving" "$held"; do
    kill -0 $holder
    sleep 0.1
done
port=$(sed -n 's|.*http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$held")

if message=$( (start_devserver "$devserver" "$port") 2>&1); then
    echo "start_devserver went on with port $port taken: $message"
    exit 1
fi
if ! grep -q "Port $port on 127.0.0.1 is taken by another program" <<<"$message"; then
    echo "start_devserver did not say the port is taken: $message"
    exit 1
fi

# A free port: it returns serving, and the service ends with the script.
pid=$( (start_devserver "$devserver" 0 >/dev/null; echo "$devserver_pid") )
if kill -0 "$pid" 2>/dev/null; then
    echo "the stand-in service $pid outlived the script that started it"
    kill "$pid"
    exit 1
fi
