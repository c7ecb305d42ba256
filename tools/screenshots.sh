#!/usr/bin/env bash
# Screenshots of the real game under Xvfb, for checking the pictures as a
# player sees them.
#   tools/screenshots.sh [game executable] [output folder]
# Defaults: build/zibor and screenshots/. Writes main_rest.png at once; then
# inserts coins and spins until a win is offered for the gamble (main_win.png,
# main_gamble.png), and opens the secondary windows (paytable.png, about.png,
# options.png). Whatever the game cannot show yet is reported and skipped.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$(realpath "${1:-$here/build/zibor}")"
out="$(realpath -m "${2:-$here/screenshots}")"
mkdir -p "$out"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
[ -x "$game" ] || { echo "no game at $game (build it first)" >&2; exit 1; }

work="$(mktemp -d)"
fdfile="$work/display"
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells us which.
exec 3>"$fdfile"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 2>"$work/xvfb.log" &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
[ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fdfile")"

(cd "$work" && XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent exec "$game") \
  >"$work/game.log" 2>&1 &
game_pid=$!

wait_window() {  # name, seconds -> window id on stdout
  local name="$1" tries=$(( $2 * 10 ))
  for _ in $(seq "$tries"); do
    local id
    id="$(xdotool search --name "$name" 2>/dev/null | head -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

shoot() {  # window id, file
  sleep 0.4
  import -window "$1" "$out/$2" && echo "wrote $out/$2"
}

main="$(wait_window "Current Player" 20)" || { echo "the main window never appeared" >&2; exit 1; }
shoot "$main" main_rest.png

# Pixel positions inside the client area (the menu bar sits above it).
menu_height=$(( $(xdotool getwindowgeometry "$main" | awk '/Geometry/ {split($2, g, "x"); print g[2]}') - 456 ))
click() {  # x, y in backdrop pixels
  xdotool mousemove --window "$main" "$1" $(( $2 + menu_height )) click 1
}
# The DOUBLE UP face is grey while the gamble is not offered.
gamble_offered() {
  import -window "$main" "$work/probe.png"
  local rgb
  rgb="$(convert "$work/probe.png" -crop "1x1+560+$(( 372 + menu_height ))" -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)"
  set -- $rgb
  local spread=$(( ( $1 > $3 ? $1 - $3 : $3 - $1 ) ))
  [ "$spread" -gt 40 ]
}

reels_now() {  # the five reel windows, as a picture in $1
  import -window "$main" "$work/now.png"
  convert "$work/now.png" -crop "532x300+54+$(( 52 + menu_height ))" +repage "$1"
}
reels_now "$work/reels_before.png"
won=0
for spin in $(seq 40); do
  click 490 386   # COINSIN
  click 50 426    # play(1): BET 1
  sleep 1.5
  if gamble_offered; then won=1; break; fi
  if [ "$spin" -eq 1 ]; then
    reels_now "$work/reels_after.png"
    if [ "$(compare -metric AE "$work/reels_before.png" "$work/reels_after.png" null: 2>&1)" = "0" ]; then
      echo "the reels did not move: spins are not in the game yet"
      break
    fi
  fi
done
if [ "$won" -eq 1 ]; then
  shoot "$main" main_win.png
  click 586 406   # doublebutton
  shoot "$main" main_gamble.png
  click 140 $(( 48 + 272 ))  # cancelbet: TAKE WIN
else
  echo "no gamble offered: no win to show"
fi

secondary() {  # keys, window name, file
  xdotool key --window "$main" $1
  local id
  if id="$(wait_window "$2" 5)"; then
    shoot "$id" "$3"
    xdotool key --window "$id" Escape
    xdotool windowclose "$id" 2>/dev/null
    sleep 0.5
  else
    echo "no window \"$2\" yet"
  fi
}
secondary alt+p "ZIBOR PAYTABLE" paytable.png
secondary alt+a "About" about.png
# Options has no accelerator: walk the menu bar from "&about" to it.
secondary "alt Right Right Right Return" "Zibor Options" options.png
