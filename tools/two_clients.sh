#!/usr/bin/env bash
# Two headless clients on one practice server, each playing its own script at once.
# Usage: tools/two_clients.sh A.txt B.txt [DIR]
# DIR (a new temporary one by default) keeps the save, the settings and the three logs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/dev/bin"
[ $# -ge 2 ] || { echo "usage: $0 A.txt B.txt [DIR]" >&2; exit 2; }
script_a=$(realpath "$1")
script_b=$(realpath "$2")
folder=${3:-$(mktemp -d)}
mkdir -p "$folder"

"$bin/corvanth-practice" --save "$folder/save.json" --write-settings "$folder/settings.json" \
  >"$folder/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q "is up" "$folder/server.log" && break
  sleep 0.1
done
grep -q "is up" "$folder/server.log" || { cat "$folder/server.log" >&2; exit 1; }

play() {
  "$bin/corvanth" --headless --verbose --settings "$folder/settings.json" --save "$folder/$1" \
    --script "$2" >"$folder/$1.log" 2>&1
}
play a "$script_a" &
first=$!
play b "$script_b" &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
echo "Logs in $folder: server.log, a.log, b.log"
exit "$status"
