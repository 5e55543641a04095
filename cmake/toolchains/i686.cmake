# 32-bit x86 with the host's GCC and its 32-bit libraries (Debian's
# g++-multilib, or g++-12-multilib with linux-libc-dev:i386 beside cross
# compilers). The programs run on an x86-64 machine as they are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
