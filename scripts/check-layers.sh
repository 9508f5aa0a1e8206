#!/usr/bin/env bash
# Checks the direction of every #include in the sources against the layers of the code:
#
#   engine/            only engine/ and third-party headers (no window, GL, sound or browser header)
#   game folders       (levels/ play/ box/ camera/ progression/ ui/ ads/ audio/) the game folders,
#                      engine/, sdk/ and the generated build settings; never app/, platform/, render/
#   sdk/               sdk/ and engine/ only
#   platform/          platform/ and engine/ only: it implements the engine's backends
#   render/            render/ and engine/ only: it reads what the scene holds
#   app/ tools/ tests/ bench/ fuzz/   anything (they assemble, drive or measure the rest)
#
# Once engine/ is split into parts (engine/core/, engine/scene/, ...), each part also includes only
# itself and the parts below it, as the table ENGINE_PARTS below says; the engine's own top-level
# files may use every part. Window, GL, sound and browser headers are refused in the engine, the
# game folders and sdk/.
#
#   scripts/check-layers.sh [ROOT]     ROOT: the source tree (default: this repository)
#
# Prints each include that crosses a layer the wrong way as FILE:LINE: and exits 1 when there is
# one; prints one summary line and exits 0 otherwise. Cheap: one grep over the sources.
set -euo pipefail
root=${1:-"$(dirname "${BASH_SOURCE[0]}")/.."}
cd "$root"

GAME_DIRS="levels play box camera progression ui ads audio"

# part: the parts it may include besides itself. A part's sources may reach a part above it only
# where this says so: the clocks' runners look at scene objects to drop calls whose owner is gone.
ENGINE_PARTS="
core:
store:core
time:core scene
scene:core time
tween:core time scene
device:core scene
graphics:core time scene device
input:core scene device graphics
ui:core scene device
audio:core time
"

mapfile -t sources < <(find . \( -name .git -o -name build -o -name node_modules \) -prune -o \
    -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.inl' \) \
    -print | sed 's|^\./||' | LC_ALL=C sort)
if ((${#sources[@]} == 0)); then
    echo "check-layers: no sources under $PWD" >&2
    exit 2
fi

# Includes that are written without a folder ("Name.h") and found beside the including file.
declare -A beside=()
while IFS=: read -r file _ text; do
    name=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
    [[ -f "$(dirname "$file")/$name" ]] && beside["$file|$name"]=1
done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+"' "${sources[@]}" || true)
beside_list=$(printf '%s\n' "${!beside[@]}")

grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${sources[@]}" |
LC_ALL=C awk -v game_dirs="$GAME_DIRS" -v engine_parts="$ENGINE_PARTS" -v beside_list="$beside_list" '
BEGIN {
    n = split(game_dirs, g, " ")
    for (i = 1; i <= n; ++i) game[g[i]] = 1
    n = split("app engine platform render sdk tools tests bench fuzz " game_dirs, p, " ")
    for (i = 1; i <= n; ++i) project[p[i]] = 1
    n = split(engine_parts, lines, "\n")
    for (i = 1; i <= n; ++i) {
        if (lines[i] == "") continue
        split(lines[i], kv, ":")
        part[kv[1]] = 1
        uses[kv[1], kv[1]] = 1
        m = split(kv[2], below, " ")
        for (j = 1; j <= m; ++j) uses[kv[1], below[j]] = 1
    }
    n = split(beside_list, b, "\n")
    for (i = 1; i <= n; ++i) nearby[b[i]] = 1
    bad = 0; files = 0; includes = 0
}
function fail(why) {
    printf "%s:%s: %s\n", file, line, why
    ++bad
}
# Window, GL, sound and browser headers.
function device_header(name) {
    return name ~ /^(GL|GLES|GLES2|GLES3|EGL|KHR|GLFW|AL|emscripten)\// || name ~ /^emscripten\.h$/
}
{
    # FILE:LINE:TEXT (no source path here holds a colon)
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    if (!(file in seen)) { seen[file] = 1; ++files }
    ++includes

    quoted = (text ~ /include[[:space:]]*"/)
    name = text
    if (quoted) { sub(/^[^"]*"/, "", name); sub(/".*/, "", name) }
    else { sub(/^[^<]*</, "", name); sub(/>.*/, "", name) }

    split(file, fp, "/")
    layer = fp[1]
    # What the include names: a project folder, a file beside this one, or a third-party header.
    target = ""
    if (index(name, "/") > 0) {
        split(name, np, "/")
        if (np[1] in project) target = np[1]
    }
    local = (quoted && target == "" && index(name, "/") == 0)
    if (local && ((file "|" name) in nearby)) target = layer

    if (layer == "engine") {
        if (device_header(name)) fail("the engine includes a window, GL, sound or browser header: " name)
        else if (target != "" && target != "engine") fail("the engine includes " target "/: " name)
        else if (local && target == "") fail("the engine includes a header from outside engine/: " name)
        else if (fp[3] != "" && !(fp[2] in part)) fail("engine/" fp[2] "/ is not a part the layer check knows (ENGINE_PARTS)")
        else if (target == "engine" && fp[3] != "") {
            # engine/PART/FILE including engine/OTHER/...: OTHER must be below PART.
            if (local) other = fp[2]
            else { split(name, np, "/"); other = (np[3] != "" ? np[2] : "") }
            if (other == "" || !(other in part)) fail("engine/" fp[2] "/ includes the engine top level: " name)
            else if (!((fp[2], other) in uses)) fail("engine/" fp[2] "/ includes engine/" other "/, not below it: " name)
        }
    } else if (layer in game) {
        if (device_header(name)) fail("game code includes a window, GL, sound or browser header: " name)
        else if (target != "" && !(target in game) && target != "engine" && target != "sdk")
            fail("game code includes " target "/: " name)
    } else if (layer == "sdk") {
        if (device_header(name)) fail("sdk/ includes a window, GL, sound or browser header: " name)
        else if (target != "" && target != "sdk" && target != "engine") fail("sdk/ includes " target "/: " name)
    } else if (layer == "platform" || layer == "render") {
        if (target != "" && target != layer && target != "engine") fail(layer "/ includes " target "/: " name)
    }
}
END {
    if (bad > 0) {
        printf "check-layers: %d include(s) cross a layer the wrong way\n", bad > "/dev/stderr"
        exit 1
    }
    printf "check-layers: %d includes in %d files keep their layers\n", includes, files
}'
