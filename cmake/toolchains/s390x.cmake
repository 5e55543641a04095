# IBM Z, big-endian, with Debian's g++-s390x-linux-gnu; the tests run under
# qemu-s390x (qemu-user).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(MORVAX7_TRIPLET s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
