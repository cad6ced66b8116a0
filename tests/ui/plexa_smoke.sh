#!/usr/bin/env bash
# Installs the program into a temporary prefix, starts the installed plexa
# under Xvfb, waits for its "Plexas" and "Goings on" windows, quits it with
# Ctrl+Q and expects exit status 0.  Exits 77 (skipped) without xvfb-run.
#   plexa_smoke.sh BUILD_DIR
set -uo pipefail
build=$1

for tool in xvfb-run xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
for f in bin/plexa bin/plexa-batch share/plexas/help/plexa.info \
         share/applications/plexa.desktop share/icons/hicolor/scalable/apps/plexa.svg; do
  if [ ! -e "$prefix/$f" ]; then
    echo "FAIL: not installed: $f"
    exit 1
  fi
done

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -u
plexa=$1
cd "$2"
unset HELPPATH
"$plexa" >plexa.log 2>&1 &
pid=$!
found=0
for _ in $(seq 1 100); do
  tree=$(xwininfo -root -tree 2>/dev/null)
  if grep -q '"Plexas"' <<<"$tree" && grep -q '"Goings on"' <<<"$tree"; then
    found=1
    break
  fi
  sleep 0.1
done
if [ "$found" != 1 ]; then
  echo "FAIL: the Plexas and Goings on windows did not appear"
  kill "$pid" 2>/dev/null
  cat plexa.log
  exit 1
fi
main=$(xdotool search --onlyvisible --name '^Plexas$' | head -1)
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.3

# The explorer: open it (Ctrl+T), Compute (Ctrl+K), zoom with the wheel,
# pan with a left drag, and go Back twice (Alt+Left) to the first picture.
xdotool key ctrl+t
kq=""
for _ in $(seq 1 50); do
  kq=$(xdotool search --onlyvisible --name '^Koebe Quarter theorem$' 2>/dev/null | head -1)
  [ -n "$kq" ] && break
  sleep 0.1
done
if [ -z "$kq" ]; then
  echo "FAIL: the Koebe Quarter theorem window did not open"
  kill "$pid"; exit 1
fi
xdotool windowfocus --sync "$kq" 2>/dev/null || xdotool windowfocus "$kq"
eval "$(xdotool getwindowgeometry --shell "$kq")"
cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2))
shot() {  # a part of the canvas, well inside it
  import -window "$kq" -crop 300x200+150+200 +repage "$1" 2>/dev/null
}
xdotool mousemove "$cx" "$cy"
xdotool key ctrl+k; sleep 2
shot first.png
xdotool click 4; sleep 2
shot zoomed.png
xdotool mousedown 1; xdotool mousemove "$((cx + 40))" "$((cy + 30))"; sleep 0.2
xdotool mousemove "$((cx + 80))" "$((cy + 60))"; xdotool mouseup 1; sleep 2
shot panned.png
xdotool mousemove "$cx" "$cy"
xdotool key alt+Left; sleep 2
xdotool key alt+Left; sleep 2
shot back.png
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }
if command -v compare >/dev/null 2>&1 && [ -s first.png ]; then
  differs first.png zoomed.png || { echo "FAIL: the wheel did not zoom"; kill "$pid"; exit 1; }
  differs zoomed.png panned.png || { echo "FAIL: the drag did not pan"; kill "$pid"; exit 1; }
  differs first.png back.png && { echo "FAIL: Back did not bring back the first view"; kill "$pid"; exit 1; }
  echo "explorer: zoom, pan and Back as expected"
fi

xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.3
xdotool key ctrl+q
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: plexa did not quit"
  kill "$pid"
  exit 1
fi
wait "$pid"
status=$?
echo "plexa exited with status $status"
[ "$status" = 0 ] || cat plexa.log
exit "$status"
SESSION
chmod +x "$work/session.sh"
timeout 150 xvfb-run -a -s "-screen 0 1366x768x24" "$work/session.sh" "$prefix/bin/plexa" "$work"
