# Sourced by the scripts that start the stand-in service.
#
# start_devserver PROGRAM [PORT] starts the stand-in service on 127.0.0.1:PORT (default 5775, where
# the bundled Constants.plist points) and returns once it serves. Where the port is taken by a
# stand-in service already (one that an earlier scripts/run started), it uses that one and leaves it
# running. When it cannot serve there otherwise, a port taken by another program above all, it stops
# the calling script with a message, so that the app never opens against whatever answers on that
# port. A service it started stops when the script ends.
start_devserver() {
    local program=$1 port=${2:-5775}
    devserver_output=$(mktemp)
    "$program" --port "$port" >"$devserver_output" 2>&1 &
    devserver_pid=$!
    # Waits for the service to end, so that the port is free once the script has ended.
    trap 'kill "$devserver_pid" 2>/dev/null && wait "$devserver_pid" 2>/dev/null || true; rm -f "$devserver_output"' EXIT
    until grep -q "^devserver: serving" "$devserver_output"; do
        if ! kill -0 "$devserver_pid" 2>/dev/null; then
            if grep -q "cannot listen" "$devserver_output" && stand_in_serves "$port"; then
                echo "devserver: the stand-in service already serves on http://127.0.0.1:$port/; using it"
                return 0
            fi
            cat "$devserver_output" >&2
            if grep -q "cannot listen" "$devserver_output"; then
                echo "Port $port on 127.0.0.1 is taken by another program, so the stand-in service cannot" \
                    "start and the app would talk to that program instead. Stop it (ss -ltnp 'sport = :$port'" \
                    "names it) and try again." >&2
            else
                echo "The stand-in service did not start." >&2
            fi
            exit 1
        fi
        sleep 0.1
    done
    cat "$devserver_output"
}

# stand_in_serves PORT: whether what answers on 127.0.0.1:PORT says that it is the stand-in service,
# as no other program does. Bounded in time and bytes, whatever answers.
stand_in_serves() {
    local port=$1 answer
    answer=$(timeout 5 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1" &&
        printf "GET /devserver HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n" >&3 && head -c 4096 <&3' _ "$port" \
        2>/dev/null | tr -d '\r') || true
    grep -qx "5775 stand-in service" <<<"$answer"
}
