// A stand-in outside program: writes its arguments, each ended by a NUL byte, to the file named
// by VORN_RECORD_FILE (args.rec in its working folder when unset), then its working folder as
// one more entry, and ends with the code in VORN_RECORD_EXIT (0 when unset).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* file = std::getenv("VORN_RECORD_FILE");
    std::FILE* out = std::fopen(file && *file ? file : "args.rec", "wb");
    if (!out) return 120;
    for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) std::fwrite(cwd, 1, std::strlen(cwd) + 1, out);
    std::fclose(out);
    const char* code = std::getenv("VORN_RECORD_EXIT");
    return code ? std::atoi(code) : 0;
}
