#!/usr/bin/env bash
# Checks that every source folder includes only the folders below it, as the
# map in README.md ("Where the code lives") lays them out. Prints each
# include that breaks the layering and fails if there is one.
set -u
src=${1:?usage: check-layers.sh SRC_DIR}

# What each folder may include besides itself.
declare -A allowed=(
  [runtime]=""
  [match]="runtime"
  [platform]="runtime"
  [platform/web]="platform runtime"
  [frame/layout]="platform runtime"
  [windows]="board frame/layout match platform runtime"
  [board]="windows frame/layout match platform runtime"
  [frame/start]="board windows frame/layout match platform runtime"
  [frame/web]="frame/start board windows frame/layout match platform platform/web runtime"
)

status=0
while IFS= read -r file; do
  folder=$(dirname "${file#"$src"/}")
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "$file: folder $folder is not on the map"
    status=1
    continue
  fi
  while IFS= read -r included; do
    target=$(dirname "$included")
    [ "$target" = "$folder" ] && continue
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *)
        echo "$file includes $included: $folder may include only: ${allowed[$folder]:-nothing}"
        status=1
        ;;
    esac
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

[ $status -eq 0 ] && echo "every include keeps to the layers"
exit $status
