#!/usr/bin/env bash
# The game's real window on a virtual X display.
#   window_test.sh menu_exit|close_request <krombat> <send-close-request> <artifacts folder>
#   window_test.sh window_class <krombat> <desktop entry> <artifacts folder>
# menu_exit: the client area is 753 x 537 under the menu bar, the window is
# centred and drawn, and "Игра" -> "Выход" ends the program with code 0.
# close_request: a close request from the window system ends it with code 0.
# window_class: under openbox, the window and "Статистика" are of the class
# krombat / Krombat (WM_CLASS, and as openbox reads it), the class the
# desktop entry's StartupWMClass names.
scenario=$1 program=$2 closer=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_display
if [[ $scenario == window_class ]]; then
    entry=$3
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [[ $entry_class == Krombat ]] || fail "the desktop entry's StartupWMClass is '$entry_class', not Krombat"
    start_window_manager
    start_game "$program"
    find_window
    # class_of WINDOW PROPERTY: the property's words as X holds them (xprop escapes what is not ASCII)
    class_of() { xprop -id "$1" "$2" | sed -E 's/^[^=]*= //'; }
    expected="\"krombat\", \"$entry_class\""
    [[ $(class_of "$window" WM_CLASS) == "$expected" ]] ||
        fail "the window's WM_CLASS is $(class_of "$window" WM_CLASS), not $expected"
    # openbox has read it once the window is managed: what its rules and docks see
    for _ in $(seq 200); do [[ -n $(class_of "$window" _OB_APP_CLASS | grep -v 'not found') ]] && break; sleep 0.05; done
    [[ $(class_of "$window" _OB_APP_CLASS) == "\"$entry_class\"" && $(class_of "$window" _OB_APP_NAME) == '"krombat"' ]] ||
        fail "openbox reads the class $(class_of "$window" _OB_APP_CLASS), the name $(class_of "$window" _OB_APP_NAME)"
    # a window of the game's own is of the same class
    click_named "menu item" "Игра"
    click_named "menu item" "Игра" "menu item" "Статистика"
    statistics=
    for _ in $(seq 300); do
        statistics=$(xdotool search --onlyvisible --name '^Статистика' 2>/dev/null | head -n1) && [[ -n $statistics ]] && break
        sleep 0.05
    done
    [[ -n $statistics ]] || fail "\"Статистика\" did not open"
    [[ $(class_of "$statistics" WM_CLASS) == "$expected" ]] ||
        fail "\"Статистика\" has the WM_CLASS $(class_of "$statistics" WM_CLASS), not $expected"
    screenshot statistics
    echo "ok: $scenario: $(class_of "$window" WM_CLASS)"
    exit 0
fi
start_game "$program"
find_window
[[ $win_w -eq 753 && $win_h -eq $((537 + menu_h)) ]] ||
    fail "window is ${win_w}x${win_h}, expected 753x$((537 + menu_h)) (menu bar $menu_h)"
((menu_h >= 15 && menu_h <= 40)) || fail "menu bar is $menu_h pixels high"
((win_x >= (1024 - win_w) / 2 - 1 && win_x <= (1024 - win_w) / 2 + 1)) || fail "not centred: x = $win_x"
((win_y >= (768 - win_h) / 2 - 1 && win_y <= (768 - win_h) / 2 + 1)) || fail "not centred: y = $win_y"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: $win_w by $win_h" <<<"$hints" && grep -q "maximum size: $win_w by $win_h" <<<"$hints" ||
    fail "the window can be resized: $hints"

if [[ $scenario == menu_exit ]]; then
    # drawn pictures: the ground and the control panel are not the black of the window
    for _ in $(seq 150); do
        screenshot start
        [[ $(pixel $((cx + 100)) $((cy + 100))) != "0 0 0" && $(pixel $((cx + 700)) $((cy + 520))) != "0 0 0" ]] && break
        sleep 0.1
    done
    [[ $(pixel $((cx + 100)) $((cy + 100))) != "0 0 0" ]] || fail "the ground is not drawn ($shot)"
    [[ $(pixel $((cx + 700)) $((cy + 520))) != "0 0 0" ]] || fail "the control panel is not drawn ($shot)"
    [[ $(pixel $((win_x + 5)) $((win_y + menu_h / 2))) != "0 0 0" ]] || fail "the menu bar is not drawn ($shot)"

    # "Игра" -> "Выход", found by name; its menu opens below the menu bar
    click_named "menu item" "Игра"
    read -r item_x item_y item_w item_h < <(a11y where --wait 15 "menu item" "Игра" "menu item" "Выход") ||
        fail "the menu \"Игра\" did not show \"Выход\""
    ((item_y >= win_y + menu_h - 2)) || fail "the menu opened at y = $item_y, above the menu bar"
    screenshot menu
    xdotool mousemove $((item_x + item_w / 2)) $((item_y + item_h / 2)) click 1
else
    "$closer" "$window"
fi

# the program ends by itself, with code 0
wait_exit 10
[[ $status -eq 0 ]] || fail "the program ended with code $status"
echo "ok: $scenario"
