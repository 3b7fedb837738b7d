#!/usr/bin/env bash
# Fails when a source file includes a header of a folder that its own folder may not use: the
# layers of the tree, from the bottom up. The build enforces the same through the include paths
# each library exposes; this check also covers code that a given build leaves out (win32/ on Linux).
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders it may include directly (what those may include comes with them).
declare -A uses=(
    [ids]=""
    [files]=""
    [numerics]=""
    [flow]="numerics"
    [display]="flow ids"
    [language]="ids"
    [calculator]="flow display ids"
    [method]="flow display"
    [peaks]="method flow numerics"
    [method_model]="peaks method calculator display ids files"
    [cli]="peaks method display files"
    [resources]=""
    [widgets]=""
    [method_window]="resources calculator method_model method display ids"
    [dialog]="widgets method_window resources calculator language ids"
    [app]="dialog resources language ids"
    [win32]="calculator method_model language ids"
)

# allowed FOLDER: the folder itself and everything below it, one per line.
allowed() {
    local folder=$1
    echo "$folder"
    for used in ${uses[$folder]}; do allowed "$used"; done
}

status=0
for folder in "${!uses[@]}"; do
    permitted=$(allowed "$folder" | sort -u)
    while IFS=: read -r file line include; do
        target=${include%%/*}
        if ! grep -qx "$target" <<<"$permitted"; then
            echo "$file:$line: $folder/ may not include $include" >&2
            status=1
        fi
    done < <(git ls-files "$folder/*.cpp" "$folder/*.h" |
             xargs -r grep -Hn -o '^#include "[a-z_0-9]*/[^"]*"' |
             sed 's/#include "\(.*\)"$/\1/')
done
[ $status -eq 0 ] && echo "Layers: no include runs up or across."
exit $status
