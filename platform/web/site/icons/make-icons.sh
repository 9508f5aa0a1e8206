#!/usr/bin/env bash
# Draws the page's PNG icons from icon.svg with the headless browser the tests use. The PNGs are
# kept in the repository, so a build needs no browser; run this again after changing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
browser="${CHROMIUM:-$(command -v chromium || command -v chromium-browser)}"
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
sandbox=()
[[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)
draw() {  # size, output, scale of the drawing (the maskable icon keeps its art in the safe zone)
  cat > "$profile/page.html" <<HTML
<html><body style="margin:0;background:#293142"><div style="width:$1px;height:$1px;display:flex;align-items:center;justify-content:center">
<img src="file://$PWD/icon.svg" style="width:$(( $1 * $3 / 100 ))px;height:$(( $1 * $3 / 100 ))px"></div></body></html>
HTML
  "$browser" --headless "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile/user" --hide-scrollbars \
    --allow-file-access-from-files --window-size="$1,$1" --screenshot="$PWD/$2" "file://$profile/page.html" 2>/dev/null
}
draw 192 icon-192.png 100
draw 512 icon-512.png 100
draw 512 icon-maskable-512.png 80
# favicon.ico, which browsers ask for on their own (for a page without an icon link, such as the
# manifest opened as a page): an icon file holding one 48 x 48 PNG.
draw 48 favicon-48.png 100
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)); }  # the text of two bytes' escapes
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
size=$(stat -c %s favicon-48.png)
{ printf "$(le16 0)$(le16 1)$(le16 1)"          # reserved, an icon, one image
  printf '\x30\x30\x00\x00'                     # 48 x 48, no palette
  printf "$(le16 1)$(le16 32)"                   # one plane, 32 bits a pixel
  printf "$(le32 "$size")$(le32 22)"             # its bytes, from byte 22 on
  cat favicon-48.png; } > ../favicon.ico
rm favicon-48.png
