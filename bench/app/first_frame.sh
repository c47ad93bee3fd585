#!/bin/sh
# One run of the program to its first drawn frame: the automation interface is told to quit at
# once, which it does after the first frame, so the run's length is cold start to first frame plus
# the teardown. Time it as a whole process, several runs, e.g. with /usr/bin/time -v; set
# SDL_RENDER_DRIVER=software for the software renderer. Needs a display (DISPLAY or xvfb-run).
#
#   first_frame.sh <build>/app/vellora-games
set -e
program=${1:?usage: first_frame.sh <vellora-games>}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# No server: the first frame does not wait for one.
echo '{"cmd":"quit"}' | "$program" --automation stdio --config-dir "$config" \
  --server http://127.0.0.1:1 >/dev/null 2>&1
