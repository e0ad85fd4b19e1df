// Writes its arguments after the first to the file named by the first, each followed by a
// zero byte, so a test can see exactly what reached a started program; exits with the count.
#include <fstream>

int main(int argc, char** argv) {
    if (argc < 2) return 255;
    std::ofstream out(argv[1], std::ios::binary);
    for (int i = 2; i < argc; ++i) {
        out << argv[i];
        out.put('\0');
    }
    return argc - 2;
}
