# Cross-builds for 64-bit ARM Linux with Debian's cross toolchain (crossbuild-essential-arm64),
# against the arm64 -dev packages installed beside the native ones (multiarch). Used by
# scripts/cross-arm64, which also installs both.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# find_package looks in /usr/lib/aarch64-linux-gnu, where multiarch puts the arm64 libraries and
# their CMake files; the headers of /usr/include are shared by every architecture.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# pkg-config reads the arm64 .pc files only, never the native ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Test programs (and CTest's test discovery) run under the emulator. Without -L, the arm64
# loader of the multiarch libc6:arm64 is the one the programs name (/lib/ld-linux-aarch64.so.1),
# and it loads the libraries of the same packages; with the cross toolchain's own libc as the
# prefix, loader and libc differ and threads hang.
find_program(VG_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VG_QEMU_AARCH64})
