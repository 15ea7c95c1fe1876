// The least any line diff must do: read both files, split them into lines and
// hash every line. The benchmark times this as a floor for lumaro-diff.
//
// Usage: read_split_hash_floor A B   (prints line count and a checksum)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

static std::string read_file(const char* path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(in ? static_cast<size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        std::fprintf(stderr, "read_split_hash_floor: cannot read %s\n", path);
        std::exit(2);
    }
    return text;
}

static uint64_t fnv1a(std::string_view line)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : line)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: read_split_hash_floor A B\n");
        return 2;
    }
    // Both files and their hashes stay alive together, as in a diff.
    std::string text[2];
    std::vector<uint64_t> hashes[2];
    uint64_t checksum = 0;
    for (int f = 0; f < 2; ++f) {
        text[f] = read_file(argv[f + 1]);
        std::string_view rest = text[f];
        while (!rest.empty()) {
            size_t end = rest.find('\n');
            if (end == std::string_view::npos)
                end = rest.size();
            hashes[f].push_back(fnv1a(rest.substr(0, end)));
            rest.remove_prefix(end < rest.size() ? end + 1 : end);
        }
        for (uint64_t h : hashes[f])
            checksum = checksum * 31 + h;
    }
    std::printf("%zu + %zu lines, checksum %016llx\n", hashes[0].size(), hashes[1].size(),
                static_cast<unsigned long long>(checksum));
    return 0;
}
