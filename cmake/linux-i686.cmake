# 32-bit x86 Linux with Debian's gcc-multilib: long and pointers of 32 bits, as in the shipped
# Windows program.  time_t is 64 bits wide through glibc's _TIME_BITS, as the clock code requires.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(zorvikM32Flags "-m32 -D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64")
set(CMAKE_C_FLAGS_INIT "${zorvikM32Flags}")
set(CMAKE_CXX_FLAGS_INIT "${zorvikM32Flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
