# Shared by the tools scripts: install the Debian packages that are missing.
# Usage: pakete_sicherstellen PKG...
pakete_sicherstellen() {
  local fehlend=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      fehlend+=("$p")
    fi
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
}

# What every build of the project needs.
# qt6-translations-l10n gives the standard dialogs their German buttons.
BAU_PAKETE=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev qt6-translations-l10n)

# The tests on the real X11 platform (tests/x11) run on an X server of their own.
BAU_PAKETE+=(xvfb)
