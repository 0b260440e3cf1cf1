#!/usr/bin/env bash
# Checks that every source folder includes only the folders below it, as the
# map in README.md ("Where the code lives") lays them out, and that the game
# above the platform layer, and that layer's own headers, know nothing of
# Qt: they compile against the desktop's implementation and the web page's
# alike. Prints each include or name that breaks this and fails if there is
# one.
set -u
src=${1:?usage: check-layers.sh SRC_DIR}

# What each folder may include besides itself.
declare -A allowed=(
  [runtime]=""
  [match]="runtime"
  [platform]="platform/qt runtime"
  [platform/qt]="platform runtime"
  [frame/layout]="platform runtime"
  [windows]="board frame/layout match platform runtime"
  [board]="windows frame/layout match platform runtime"
  [frame/start]="board windows frame/layout match platform platform/qt runtime"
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

# The platform's public headers are its seam: they include no header of
# its Qt implementation.
while IFS= read -r file; do
  if grep -n '^#include "platform/qt/' "$file"; then
    echo "$file: a header of the platform layer includes its Qt implementation"
    status=1
  fi
done < <(find "$src/platform" -maxdepth 1 -name '*.h' | sort)

# No Qt header, Qt class (QWidget, QString...), Qt namespace or Qt macro
# (QT_..., Q_OBJECT) in these files; comments are not read.
qt_free=("$src"/platform/*.h "$src"/board "$src"/windows "$src"/match "$src"/frame/layout)
while IFS= read -r file; do
  while IFS= read -r hit; do
    echo "$file:$hit: names Qt above the platform layer or in its public headers"
    status=1
  done < <(sed 's|//.*||' "$file" | grep -nE '#include *<Q|#include *<qt|\bQ[A-Z][A-Za-z0-9_]*|\bQt::|\bQT_[A-Z0-9_]*|\bQ_[A-Z]')
done < <(find "${qt_free[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort)

[ $status -eq 0 ] && echo "every include keeps to the layers, and no Qt shows above the platform"
exit $status
