#!/usr/bin/env bash
# Compiles the C++ source files a change touches (scripts/changed-files.sh says which) one by one, each with the flags
# of its target in the check build (its precompiled wx header included) but outside the unity batch the build puts it
# in: a file that compiles only beside its batch mates fails here. The compile commands come from the check build's
# compile_commands.json, so run this after the check build. Objects go to <build>/alone, and ninja compiles only what
# changed since the last run.
#   scripts/check-alone.sh [--all] [build dir]   --all: every source file, not only the changed ones
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

all=false
if [ "${1:-}" = "--all" ]; then
  all=true
  shift
fi
build=$(realpath -m "${1:-build/check}")

if $all; then
  mapfile -t changed < <(git ls-files -- src tests bench fuzz)
else
  mapfile -t changed < <(bash scripts/changed-files.sh src tests bench fuzz)
fi
sources=()
for file in "${changed[@]}"; do
  case "$file" in
    *.cpp) sources+=("$root/$file") ;;
  esac
done
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-alone: no changed C++ source file"
  exit 0
fi

database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "check-alone: $database is missing; build the check build first (make build-check)" >&2
  exit 1
fi

# One line per compile of the database: file, directory and command, separated by tabs. CMake writes every member
# on a line of its own, "directory" before "command" before "file", and escapes only quotes and backslashes in them.
declare -A directory_of command_of
while IFS=$'\t' read -r file dir command; do
  if [ -z "${command_of[$file]:-}" ]; then
    directory_of[$file]=$dir
    command_of[$file]=$command
  fi
done < <(sed -n -E 's/^ *"(directory|command|file)": "(.*)",?$/\1\t\2/p' "$database" |
  awk -F'\t' '$1 == "directory" { dir = $2 } $1 == "command" { command = $2 } $1 == "file" { print $2 "\t" dir "\t" command }' |
  sed -E 's/\\(.)/\1/g')

# A file of a unity batch is compiled with its batch's command; the batch file includes it by its full path.
declare -A batch_of
for file in "${!command_of[@]}"; do
  case "$file" in
    */Unity/unity_*)
      while IFS= read -r included; do
        batch_of[$included]=$file
      done < <(sed -n -E 's/^#include "(.*)"$/\1/p' "$file")
      ;;
  esac
done

ninja_escape() {
  local text=${1//\$/\$\$}
  text=${text// /\$ }
  printf '%s' "${text//:/\$:}"
}

out="$build/alone"
mkdir -p "$out"
{
  echo "# Written by scripts/check-alone.sh: each changed source file compiled on its own."
  echo "rule cxx"
  echo "  command = cd \$dir && \$compile"
  echo "  depfile = \$out.d"
  echo "  deps = gcc"
  echo "  description = compile alone \$file"
} >"$out/build.ninja.new"
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher="ccache "
fi
targets=()
skipped=()
for source in "${sources[@]}"; do
  entry=$source
  if [ -z "${command_of[$entry]:-}" ]; then
    entry=${batch_of[$source]:-}
  fi
  if [ -z "$entry" ]; then
    skipped+=("${source#"$root"/}")
    continue
  fi
  object="$out/${source#"$root"/}.o"
  command=${command_of[$entry]}
  # The file instead of its batch, an object of its own and a dependency file for ninja.
  command=${command//"$entry"/"$source"}
  command=$(sed -E 's/ -o [^ ]+/ -o '"${object//\//\\/}"' -MD -MF '"${object//\//\\/}"'.d/' <<<"$command")
  {
    echo "build $(ninja_escape "$object"): cxx $(ninja_escape "$source")"
    echo "  dir = $(ninja_escape "${directory_of[$entry]}")"
    echo "  compile = ${launcher}$(ninja_escape "$command" | sed 's/\$ / /g')"
    echo "  file = ${source#"$root"/}"
  } >>"$out/build.ninja.new"
  targets+=("$object")
done
mv "$out/build.ninja.new" "$out/build.ninja"

for file in "${skipped[@]}"; do
  echo "check-alone: $file is not compiled in $build, skipped"
done
if [ ${#targets[@]} -eq 0 ]; then
  exit 0
fi
if ! ninja -C "$out" -k 0 -j "${JOBS:-$(nproc)}"; then
  echo "check-alone: the files above do not compile on their own; give each the includes of what it uses" >&2
  exit 1
fi
echo "check-alone: ${#targets[@]} changed source file(s) compile on their own"
