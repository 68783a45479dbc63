#!/usr/bin/env bash
# A battle closed mid-shot and started again, in the real window with XTEST
# input: the window closed by the window system's close request while the
# own figure's shot is in the air keeps the battle in
# $XDG_STATE_HOME/krombat/unfinished-battle; the next start shows the battle
# where it stood and the same shot lands (its report on the message screen);
# played on to a fall, the battle is counted once in the record, and the
# kept battle is gone once the window closes after it.
#   resume_test.sh <krombat> <ground picture> <send-close-request> <artifacts folder>
scenario=resume program=$1 ground=$2 closer=$3 artifacts=$4
source "$(dirname "${BASH_SOURCE[0]}")/play_lib.sh"

mkdir -p "$XDG_CONFIG_HOME/krombat"
# fast and easy, as a player would have left them: the battle ends in a few shots
printf 'speed=1\nsound=false\ndifficulty=easy\ncloseAfterBattle=false\n' >"$XDG_CONFIG_HOME/krombat/krombat.conf"
kept=$XDG_STATE_HOME/krombat/unfinished-battle record=$XDG_DATA_HOME/krombat/record.conf
open_battle

# ---- a step, then the window closed while the shot flies ----
press Right
until_seen 10 stepped "the step taken" eval '! same "$start_shot" "$shot" $AP_READOUT'
sleep 0.3
peek
before_shot=$work/before-shot.png
cp "$shot" "$before_shot"
click_player
"$closer" "$window"
wait_exit 10
((status == 0)) || fail "the close request ended the game with $status"
[[ -s $kept ]] || fail "no battle kept in $kept"
# the shot's press is the battle's last input, and it was kept before the shot could land
shot_at=$(grep ' down ' "$kept" | tail -n1 | cut -d' ' -f1)
until=$(sed -n 's/^until //p' "$kept")
[[ -n $shot_at ]] || fail "the kept battle has no press: $(cat "$kept")"
((until - shot_at < 300)) || fail "the shot landed before the window closed (pressed at $shot_at ms, kept at $until ms)"
echo "kept at $until ms, the shot pressed at $shot_at ms"

# ---- started again: the battle as it stood, and the shot lands ----
start_game "$program"
find_window
until_seen 15 resumed-shot "the kept shot landing on Mudokop" eval '! same "$before_shot" "$shot" $MESSAGES'
same "$before_shot" "$shot" $AP_READOUT && fail "the shot's 5 points are not paid in the resumed battle ($shot)"
screenshot resumed

# ---- played on to a fall: counted once ----
banner_up() {
    [[ $(import -window root -crop "1x1+$((cx + 196))+$((cy + 50))" -depth 8 txt:- 2>/dev/null | tail -n1) == *"(0,255,0)"* ]]
}
turn=1 ap=5
while ! banner_up; do
    while ((ap >= 5)) && ! banner_up; do
        peek || fail "the window closed during the battle"
        cp "$shot" "$work/before.png"
        click_player
        point 200 100
        clicked=$(now) ap=$((ap - 5))
        until_seen 20 "turn-$turn-shot" "the end of the shot" eval 'banner_up || ! same "$work/before.png" "$shot" $MESSAGES ||
            { ((shot_at - clicked > 1500000)) && same "$work/before.png" "$shot" 60 60 0 168; }'
    done
    banner_up && break
    ((turn < 10)) || fail "nobody fell in $turn turns"
    click_end_turn
    until_seen 40 "turn-$turn-back" "the player's turn back" eval 'banner_up || same "$start_shot" "$shot" $AP_READOUT'
    turn=$((turn + 1)) ap=10
done
for _ in $(seq 300); do [[ -s $record ]] && break; sleep 0.05; done
battles=$(sed -n 's/^easy\.\(won\|lost\)=//p' "$record" | paste -sd+ | bc)
[[ $battles == 1 ]] || fail "the resumed battle counted $battles times: $(cat "$record")"
screenshot counted

# ---- an ended battle is not kept ----
choose_menu Игра Выход
wait_exit 10
[[ -e $kept ]] && fail "an ended battle is still kept: $(tail -n3 "$kept")"
echo "ok: $scenario"
