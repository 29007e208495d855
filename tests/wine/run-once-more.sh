#!/bin/sh
# Usage: run-once-more.sh LIMIT PROGRAM [ARG...]
# Runs a group of the Wine window tests; when it fails or outlasts LIMIT
# seconds, runs it once more, whole, with a Wine session and a display of
# its own, and says so. On two busy cores a window of Wine's was seen, now
# and then, to stop answering for good in the third language of its
# session, with nothing of ours running in it; a second failure fails the
# test. timeout ends the first run's whole process group: its display and
# its Wine session with it.
limit=$1
shift
timeout "$limit" "$@" && exit 0
echo "run-once-more.sh: the first run failed or outlasted $limit s; once more, in a new Wine session" >&2
exec "$@"
