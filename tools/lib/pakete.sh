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
# qt6-translations-l10n gives the standard dialogs their German buttons. qt6-tools-dev and
# qt6-l10n-tools: lupdate and lrelease, which build the English texts into the program and
# check that none is missing.
# libcairo2-dev: the report is a PDF that cairo writes, in the window and in dachvis-bild.
# libeigen3-dev: the direct solve's sparse factorisation (header-only, nothing to install with
# the program). libmetis-dev: the nested-dissection ordering of the leak map's factorisation.
BAU_PAKETE=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libcairo2-dev
  libeigen3-dev libmetis-dev)

# What the tests need beyond the build: poppler-utils reads the reports back (pdfinfo,
# pdftotext, pdfimages) with tools the project did not write; a font for their text. The tests
# on the real X11 platform (tests/x11) run on an X server of their own. python3 reads the
# translation file for the check that every text is translated.
TEST_PAKETE=(poppler-utils fonts-dejavu-core xvfb python3)

# What the package check needs: appstreamcli validates the AppStream entry, mandoc lints the
# manual pages, man (man-db) finds each language's page where the package puts it.
PAKET_PRUEF_PAKETE=(appstream mandoc man-db)

# What tools/soak needs besides the build: the virtual screen and its window manager, Debian's
# python3 with its X11 binding (input through XTEST, the ping), gdb for the stacks of a hung
# program, and unshare and mount (util-linux, mount) for the read-only sandbox.
SOAK_PAKETE=(xvfb openbox python3 python3-xlib gdb util-linux mount)

# What the fuzz targets need (tools/fuzz, and tools/test builds them too): clang with libFuzzer
# and the sanitizer runtimes, and the core's libraries.
FUZZ_PAKETE=(cmake ninja-build pkg-config clang libclang-rt-14-dev libjpeg62-turbo-dev
  libcairo2-dev libeigen3-dev libmetis-dev)
