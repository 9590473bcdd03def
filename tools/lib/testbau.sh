# Shared by tools/test and tools/soak: the sanitizer build of the tests, configured once.
# Usage: testbau_konfigurieren   (then build in "$TESTBAU")
TESTBAU=build/test

testbau_konfigurieren() {
  cmake -S . -B "$TESTBAU" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DDACHVIS_SANITIZE=ON -DDACHVIS_WERROR=ON
}
