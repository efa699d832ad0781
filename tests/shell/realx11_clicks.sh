#!/usr/bin/env bash
# Clicks made right after a modal window closed, on the real program under a real X server.
#
# Each start-up: click the update notice's OK 0.5 s after it shows and, 0.2 s after the notice
# has gone, click Chapter 3 once; then, three times, leave the chapter by Table of Contents and
# click Start 0.2 s later. Every click must
# bring its window: a lost click never brings it, so the wait only has to outlast a slow chapter
# load. The walk runs with openbox and with no window manager at all (there the contents window
# is activated only by the click on it), on two virtual displays at once.
#
# Usage: realx11_clicks.sh PROGRAM [START-UPS PER DISPLAY, default 15: 30 in all]
# Exit 0: no click lost; 1: a click was lost; 77: Xvfb, xdotool, x11-utils or openbox is missing.
set -uo pipefail

program=${1:?usage: realx11_clicks.sh PROGRAM [START-UPS]}
startups=${2:-15}
readonly VISITS=3 # Start clicks after Table of Contents per start-up

for tool in Xvfb xdotool xprop xwininfo openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

readonly NOTICE_READ_S=0.5
readonly SECOND_CLICK_DELAY=0.2
readonly WINDOW_WAIT_S=10
readonly CHAPTER_WAIT_S=20 # a lost click never brings the chapter; a slow machine still does
readonly SPLASH_S=3
# The first window of a start-up may be slow on a loaded machine; a lost click is not measured
# there, so the wait is generous.
readonly FIRST_WINDOW_WAIT_S=30
# Client-area points of the controls clicked.
readonly OK_AT=(66 226)        # the update notice's OK
readonly CHAPTER3_AT=(315 157) # the contents window's Chapter 3 button
readonly START_AT=(565 416)    # the contents window's Start
readonly CONTENTS_AT=(216 404) # a chapter's Table of Contents
readonly CHAPTER3_CAPTION='^Quenlow - Chapter 3$'

work=$(mktemp -d)
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }

# Echoes the first visible window of process $1 whose caption matches $2 and, if not empty,
# whose size is $3 ("WxH"); waits up to $4 seconds (WINDOW_WAIT_S). Fails when none appears.
find_window() {
    local pid=$1 name=$2 size=${3:-} wait_s=${4:-$WINDOW_WAIT_S}
    local deadline=$(($(now_us) + wait_s * 1000000))
    while :; do
        for window in $(xdotool search --all --onlyvisible --pid "$pid" --name "$name" 2>/dev/null); do
            if [ -z "$size" ] || xdotool getwindowgeometry "$window" 2>/dev/null | grep -q "Geometry: $size\$"; then
                echo "$window"
                return 0
            fi
        done
        (($(now_us) < deadline)) || return 1
        sleep 0.02
    done
}

is_visible() { # window
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits up to 2 s for window $1 to go; fails when it stays.
wait_gone() {
    for _ in $(seq 100); do
        is_visible "$1" || return 0
        sleep 0.02
    done
    return 1
}

click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# What became of a start-up that did not show what it should: running or not, its windows, and
# what it printed.
describe_program() { # pid log
    local state windows=""
    if kill -0 "$1" 2>/dev/null; then state="the program is running"; else
        wait "$1" 2>/dev/null
        state="the program ended with status $?"
    fi
    for window in $(xdotool search --all --pid "$1" --name '.*' 2>/dev/null); do
        windows+=" [$(xdotool getwindowname "$window" 2>/dev/null) $(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/.*Geometry: //p')$(is_visible "$window" && echo ' shown')]"
    done
    echo "$state; its windows:${windows:- none}; it printed: $(tail -c 400 "$2" | tr '\n' ' ')"
}

# One display, in its own subshell: its X server, its window manager (or none) and the
# start-ups. Writes a line per lost click to $work/lost.$label.
walk_display() {
    local label=$1 manager=$2 lost="$work/lost.$1" number=""
    export label
    xvfb="" wm="" app=""
    trap 'kill $app $wm $xvfb 2>/dev/null' EXIT
    trap 'exit 1' TERM INT
    : >"$lost"
    Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display.$label" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 250); do
        number=$(cat "$work/display.$label" 2>/dev/null)
        [ -n "$number" ] && break
        sleep 0.02
    done
    [ -n "$number" ] || { echo "$label: Xvfb did not start" >>"$lost"; return; }
    export DISPLAY=":$number"

    if [ "$manager" = openbox ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
        for _ in $(seq 250); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.02
        done
    fi

    for run in $(seq "$startups"); do
        # A start-up whose program could not reach the X server (a loaded machine refuses a
        # connection now and then) clicked nothing and lost nothing: it is said, and made again.
        for attempt in 1 2 3; do
            walk_once "$label start-up $run" >"$work/walk.$label"
            if grep -q 'could not connect to display' "$work/walk.$label" && ((attempt < 3)); then
                echo "$label start-up $run: the program could not connect to the X server; started again" >&2
                continue
            fi
            cat "$work/walk.$label" >>"$lost"
            break
        done
    done
}

# One start-up of the program and its walk; echoes what was lost.
walk_once() {
    local where=$1
    local log="$work/program.$label.log"
    LC_ALL=C.UTF-8 "$program" >"$log" 2>&1 &
    app=$!
    local notice contents chapter next
    # The notice has an empty caption; the splash and the loading notice are other sizes.
    if ! notice=$(find_window "$app" '^$' 426x264 $((SPLASH_S + FIRST_WINDOW_WAIT_S))); then
        echo "$where: the update notice did not appear; $(describe_program "$app" "$log")"
    elif ! contents=$(find_window "$app" '^Quenlow$'); then
        echo "$where: the contents window did not appear"
    else
        sleep "$NOTICE_READ_S"
        click "$notice" "${OK_AT[@]}"
        if ! wait_gone "$notice"; then
            echo "$where: the click on OK was lost"
        else
            sleep "$SECOND_CLICK_DELAY"
            click "$contents" "${CHAPTER3_AT[@]}"
            if ! chapter=$(find_window "$app" "$CHAPTER3_CAPTION" "" "$CHAPTER_WAIT_S"); then
                echo "$where: Chapter 3 clicked 0.2 s after the notice went was lost"
            else
                for visit in $(seq $VISITS); do
                    click "$chapter" "${CONTENTS_AT[@]}"
                    sleep "$SECOND_CLICK_DELAY"
                    if is_visible "$chapter"; then
                        echo "$where: Table of Contents clicked in Chapter 3 was lost"
                        break
                    fi
                    click "$contents" "${START_AT[@]}"
                    if ! next=$(find_window "$app" "$CHAPTER3_CAPTION" "" "$CHAPTER_WAIT_S"); then
                        echo "$where: Start clicked 0.2 s after Table of Contents was lost (visit $visit)"
                        break
                    fi
                    chapter=$next
                done
            fi
        fi
    fi
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=""
}

(walk_display openbox openbox) &
children+=($!)
(walk_display bare none) &
children+=($!)
wait "${children[@]}"
children=()

status=0
for label in openbox bare; do
    if [ -s "$work/lost.$label" ]; then
        cat "$work/lost.$label"
        status=1
    fi
done
echo "$((startups * 2)) start-ups, $((startups * 2)) clicks 0.2 s after the notice went, $((startups * 2 * VISITS)) clicks on Start 0.2 s after Table of Contents: $( ((status)) && echo "clicks lost" || echo "none lost")"
exit $status
