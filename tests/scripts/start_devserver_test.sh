#!/usr/bin/env bash
# start_devserver (scripts/lib/devserver.sh) uses a stand-in service that already serves on the
# port and leaves it running; it stops the script with a message naming the port when another
# program holds it; otherwise it returns once the service serves and stops it at the end.
# Argument: DEVSERVER (the program).
set -euo pipefail
devserver=$1
source "$(dirname "$0")/../../scripts/lib/devserver.sh"

# Starts a program in the background, its output in a file, and waits for the line that names its
# port; sets holder and port.
hold_port() {
    local output line
    output=$(mktemp)
    "$@" >"$output" 2>&1 &
    holder=$!
    holders+=("$holder")
    until line=$(grep -m1 -o "127.0.0.1[: ]\(port \)\?[0-9]*" "$output"); do
        kill -0 "$holder"
        sleep 0.1
    done
    port=${line##*[: ]}
    rm -f "$output"
}
holders=()
trap 'kill "${holders[@]}" 2>/dev/null || true' EXIT

# A stand-in service of an earlier run holds the port: it is used, and outlives the script.
hold_port "$devserver" --port 0
if ! message=$( (start_devserver "$devserver" "$port") 2>&1); then
    echo "start_devserver stopped although the stand-in service holds port $port: $message"
    exit 1
fi
if ! grep -q "the stand-in service already serves on http://127.0.0.1:$port/" <<<"$message"; then
    echo "start_devserver did not say it uses the stand-in service on port $port: $message"
    exit 1
fi
if ! kill -0 "$holder" 2>/dev/null; then
    echo "the stand-in service that held port $port did not outlive the script that used it"
    exit 1
fi

# Another program holds the port: here a web server that answers every path but as the stand-in.
hold_port python3 -u -m http.server --bind 127.0.0.1 0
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
