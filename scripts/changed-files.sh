#!/usr/bin/env bash
# Prints, one a line, the files below the given paths that the current change touches and that still exist. On a
# branch the change is everything since it left main (origin/main, or the local main where there is no remote),
# uncommitted edits and new untracked files included; on main itself, as in CI's clean clone, it is the last commit
# (for a merge, everything the merge brought in). Says on standard error when there is nothing to compare with.
#   scripts/changed-files.sh src tests bench fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "changed-files: not a git checkout, nothing to compare with" >&2
  exit 0
fi

head=$(git rev-parse HEAD)
base=""
for main in origin/main main; do
  if git rev-parse -q --verify "$main^{commit}" >/dev/null; then
    base=$(git merge-base HEAD "$main" || true)
    break
  fi
done
if [ -z "$base" ] || [ "$base" = "$head" ]; then
  # On main: the last commit, against its first parent.
  base=$(git rev-parse -q --verify HEAD^1 || true)
fi

if [ -n "$base" ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- "$@")
elif [ "$(git rev-parse --is-shallow-repository)" = "true" ]; then
  echo "changed-files: a shallow clone without the commit before this one, nothing to compare with" >&2
  exit 0
else
  # A repository of one commit: all of it is the change.
  mapfile -t files < <(git ls-files -- "$@")
fi
mapfile -t untracked < <(git ls-files --others --exclude-standard -- "$@")

for file in "${files[@]}" "${untracked[@]}"; do
  [ -f "$file" ] && printf '%s\n' "$file"
done
exit 0
