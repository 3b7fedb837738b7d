#!/usr/bin/env bash
# Checks an Ostrel program as a user meets it: --version and --help answer with no display, the
# window opens in Russian from the built-in resources and, once the profile in ~/.config/ostrel/
# asks for English, from the English module beside the program.
# Usage: check-program.sh PROGRAM VERSION   (PROGRAM may be a name on the PATH)
set -euo pipefail
program=$1 version=$2
# A path holds from another folder too; a name is looked up on the PATH.
case $program in */*) program=$(realpath "$program") ;; esac

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset XDG_CONFIG_HOME

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_line TEXT LINE: TEXT holds LINE as a whole line.
expect_line() {
    grep -qxF -- "$2" <<<"$1" || fail "expected the line '$2' in:"$'\n'"$1"
}

# The answers must not need a window: a platform that does not exist would abort the program.
answer=$(QT_QPA_PLATFORM=no-such-platform "$program" --version) || fail "--version failed"
[ "$answer" = "ostrel $version" ] || fail "--version printed '$answer'"
answer=$(QT_QPA_PLATFORM=no-such-platform "$program" --help) || fail "--help failed"
for option in --help --version --print-window '\[method\]'; do
    grep -qw -- "$option" <<<"$answer" || fail "--help does not name $option"
done

window() {
    QT_QPA_PLATFORM=offscreen timeout 60 "$program" --print-window "$@" 2>/dev/null
}

# First start, no profile: the built-in Russian resources.
shown=$(window) || fail "the window did not open"
expect_line "$shown" "caption: Калькулятор давления и потока  $version"
expect_line "$shown" "1001: RUS"
expect_line "$shown" "1025: Гелий"

# English chosen (what the language button writes): the module beside the program.
mkdir -p "$HOME/.config/ostrel"
printf '[General]\nLanguageId=1033\n' >"$HOME/.config/ostrel/ostrel.conf"
shown=$(window) || fail "the window did not open in English"
expect_line "$shown" "caption: Pressure and Flow Calculator  $version"
expect_line "$shown" "1001: ENG"

# Options it does not know, Qt's own among them (with its value), still open the calculator.
shown=$(window -reverse -stylesheet "$HOME/none.qss") ||
    fail "the window did not open with other arguments"
expect_line "$shown" "caption: Pressure and Flow Calculator  $version"
grep -q "^text: " <<<"$shown" && fail "a message came for options only:"$'\n'"$shown"

# A method file named, relative to the current folder: the oven program window shows it over the
# calculator (its column length and initial temperature), and the next start remembers it.
printf '%s' '{"format": "ostrel-method", "version": 1,
  "column": {"gas": "He", "lengthM": 15, "innerDiameterMm": 0.18, "filmUm": 0.18,
             "inletTempC": 250},
  "outlet": {"mode": "atmosphere"}, "control": {"mode": "constant-pressure", "inletGaugeKpa": 120},
  "program": {"initialTempC": 35, "initialHoldMin": 0.5,
              "ramps": [{"rateCPerMin": 25, "finalTempC": 280, "holdMin": 3}]},
  "tableStepMin": 0.5}' >"$HOME/split 1:10.ostrel-method"
shown=$(cd "$HOME" && window "split 1:10.ostrel-method") || fail "the window did not open with a method"
expect_line "$shown" "caption: Pressure and Flow Calculator  $version"
expect_line "$shown" "caption: Oven program and method translation"
expect_line "$shown" "3102: 15.00"
expect_line "$shown" "3122: 35.0"
grep -qxF "LastMethodFile=$HOME/split 1:10.ostrel-method" "$HOME/.config/ostrel/ostrel.conf" ||
    fail "the method's absolute path is not kept"

# A file that is no method: the calculator and the window open, and a message says why.
shown=$(window "$HOME/none.ostrel-method") || fail "the window did not open with a missing method"
expect_line "$shown" "text: Could not read the file $HOME/none.ostrel-method: the file does not exist"
expect_line "$shown" "caption: Pressure and Flow Calculator  $version"
echo "ok: $program answers --version and --help, opens in Russian and in English, and a method"
