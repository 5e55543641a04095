# Shared part of the toolchain files for Debian's cross compilers: the
# including file sets MORVAX7_TRIPLET (e.g. aarch64-linux-gnu) and
# CMAKE_SYSTEM_PROCESSOR, which also names qemu's user-mode emulator. The
# programs built for the target run under it, with the target's libraries
# from Debian's cross packages in /usr/TRIPLET.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${MORVAX7_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MORVAX7_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${MORVAX7_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The loader of /usr/TRIPLET looks in the multiarch folder /lib/TRIPLET first,
# which qemu, not finding it under the prefix, takes from the host: where the
# target's own libc6 is installed beside the cross one (as Debian's
# multiarch packages of the target, libhwy-dev:arm64 among them, bring it),
# that loader would run the other glibc release's libc, in which creating a
# thread spins forever. The library path keeps the loader with its own libc;
# the multiarch packages' libraries are still found after it.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${MORVAX7_TRIPLET}
    -E LD_LIBRARY_PATH=/usr/${MORVAX7_TRIPLET}/lib)
