#!/usr/bin/env bash
# Checks that the C++ files a change touches (scripts/changed-files.sh says which) follow the repository's
# .clang-format, so the style holds from here on without reformatting untouched files.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

checked=()
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.h) checked+=("$file") ;;
  esac
done < <(bash scripts/changed-files.sh src tests bench fuzz)

if [ ${#checked[@]} -eq 0 ]; then
  echo "check-format: no changed C++ file"
  exit 0
fi
if ! clang-format --dry-run --Werror "${checked[@]}"; then
  echo "check-format: the files above do not follow .clang-format; 'clang-format -i FILE' formats one" >&2
  exit 1
fi
echo "check-format: ${#checked[@]} changed C++ file(s) follow .clang-format"
