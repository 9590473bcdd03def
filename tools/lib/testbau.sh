# Shared by tools/test and tools/soak: the sanitizer build of the tests, configured once.
# Usage: testbau_konfigurieren   (then build in "$TESTBAU")
# Line tables only (-g1): the sanitizers' reports still name file and line, and the build takes
# a quarter less time than with full debug information.
TESTBAU=build/test

testbau_konfigurieren() {
  cmake -S . -B "$TESTBAU" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DDACHVIS_SANITIZE=ON -DDACHVIS_WERROR=ON
}
