#!/usr/bin/env bash
# Checks that the C++ files a change touches follow the repository's .clang-format, so the style holds from here on
# without reformatting untouched files. On a branch the change is everything since it left main (origin/main, or the
# local main where there is no remote), uncommitted edits included; on main itself, as in CI's clean clone, it is the
# last commit (for a merge, everything the merge brought in).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "check-format: not a git checkout, nothing to compare with"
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

paths=(src tests bench fuzz)
if [ -n "$base" ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- "${paths[@]}")
elif [ "$(git rev-parse --is-shallow-repository)" = "true" ]; then
  echo "check-format: a shallow clone without the commit before this one, nothing to compare with"
  exit 0
else
  # A repository of one commit: all of it is the change.
  mapfile -t files < <(git ls-files -- "${paths[@]}")
fi
mapfile -t untracked < <(git ls-files --others --exclude-standard -- "${paths[@]}")

checked=()
for file in "${files[@]}" "${untracked[@]}"; do
  case "$file" in
    *.cpp | *.h) [ -f "$file" ] && checked+=("$file") ;;
  esac
done

if [ ${#checked[@]} -eq 0 ]; then
  echo "check-format: no changed C++ file"
  exit 0
fi
if ! clang-format --dry-run --Werror "${checked[@]}"; then
  echo "check-format: the files above do not follow .clang-format; 'clang-format -i FILE' formats one" >&2
  exit 1
fi
echo "check-format: ${#checked[@]} changed C++ file(s) follow .clang-format"
