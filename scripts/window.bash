# Sourced by the scripts that play the release build in a real window under Xvfb. A rehearsal in `drive` notes where
# each widget is and what it looks like, so that every step waits for the window to show it, however slow the machine.
# The caller sets `scratch` (a folder of its own) and `patience` (seconds), defines `fail`, and after the rehearsal
# calls `read_notes`; `launch` sets `game` and `window`.
runner=()

# Notes the place and the look of a widget in the rehearsal, under its name or the given key.
note() { printf 'until %s\nwait 1\nwhere %s\nshot %s/%s.png\n' "$1" "$1" "$scratch" "${2:-$1}" && echo "${2:-$1}" >>"$scratch/names"; }
declare -A xs ys
read_notes() {
  ! grep '"ok":false' "$scratch/rehearsal" || fail "the rehearsal failed"
  while read -r name x y; do xs[$name]=$x ys[$name]=$y; done \
    < <(sed -n 's/.*"x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p' "$scratch/rehearsal" | paste "$scratch/names" -)
}

# The game's 1080x2160 picture fills the window's height, in its middle.
measure() { eval "$(xdotool getwindowgeometry --shell "$window")" && left=$(((WIDTH - HEIGHT / 2) / 2)); }
click_at() { xdotool mousemove --window "$window" $((left + $1 * HEIGHT / 2160)) $(($2 * HEIGHT / 2160)) click 1; }
click() { click_at "${xs[$1]}" "${ys[$1]}"; }

shows() {
  local patch=(-crop "120x80+$((xs[$1] - 60))+$((ys[$1] - 40))" +repage -resize '6x4!' -alpha off) difference
  difference=$(import -silent -window "$window" miff:- |
    convert \( - -crop "$((HEIGHT / 2))x$HEIGHT+$left+0" +repage -scale '1080x2160!' "${patch[@]}" \) \
      \( "$scratch/$1.png" "${patch[@]}" \) -metric RMSE -compare -format '%[distortion]' info:)
  awk "BEGIN { exit !($difference < 0.05) }"
}

# usage: repeat_until "CONDITION" ACTION...
repeat_until() {
  local deadline=$((SECONDS + patience))
  until $1; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before: $1"
    ((SECONDS < deadline)) || fail "waited in vain for: $1"
    "${@:2}"
    sleep 0.2
  done
}
await() { repeat_until "shows $1" true; }
# A screen that is still fading in takes no clicks, so the click is repeated for as long as its button is there.
click_if_shown() { ! shows "$1" || { click "$1" && sleep 1; }; }
go() { repeat_until "shows $2" click_if_shown "$1"; }

# usage: launch DATA_HOME LOG. The array `runner` may name a command that starts the game in its stead.
launch() {
  XDG_DATA_HOME=$1 XDG_STATE_HOME=$1/state "${runner[@]}" "$bin/yunxiu" 2>>"$2" &
  game=$!
  window=$(timeout $patience xdotool search --sync --onlyvisible --pid "$game" | head -n 1) || fail "no window opened"
  xdotool windowfocus "$window"
  measure
}
