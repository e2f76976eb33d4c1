# Sourced by the scripts that start the stand-in service.
#
# start_devserver PROGRAM [PORT] starts the stand-in service on 127.0.0.1:PORT (default 5775, where
# the bundled Constants.plist points) and returns once it serves. When it cannot serve there, a
# port taken by another program above all, it stops the calling script with a message, so that the
# app never opens against whatever answers on that port. The service stops when the script ends.
start_devserver() {
    local program=$1 port=${2:-5775}
    devserver_output=$(mktemp)
    "$program" --port "$port" >"$devserver_output" 2>&1 &
    devserver_pid=$!
    # Waits for the service to end, so that the port is free once the script has ended.
    trap 'kill "$devserver_pid" 2>/dev/null && wait "$devserver_pid" 2>/dev/null || true; rm -f "$devserver_output"' EXIT
    until grep -q "^devserver: serving" "$devserver_output"; do
        if ! kill -0 "$devserver_pid" 2>/dev/null; then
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
