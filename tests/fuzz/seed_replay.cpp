// Runs every file of a fuzz target's seed corpus once through the target, as libFuzzer does before
// it mutates anything, and fails unless each aim of the target is reached by some seed. A seed
// that trips one of the target's own checks ends the replay as it would end a fuzz run.
//
// Usage: <target>_seeds CORPUS_FOLDER

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_aims.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path corpus = std::filesystem::weakly_canonical(std::filesystem::absolute(argv[1]));
  std::error_code ec;
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(corpus, ec))
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  if (ec || seeds.empty()) {
    std::fprintf(stderr, "%s: no seeds in %s%s%s\n", argv[0], corpus.c_str(), ec ? ": " : "",
                 ec ? ec.message().c_str() : "");
    return 1;
  }
  std::sort(seeds.begin(), seeds.end());
  for (const auto& seed : seeds) {
    std::ifstream in(seed, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "%s: %s could not be read\n", argv[0], seed.c_str());
      return 1;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  int missed = 0;
  for (const std::string& aim : orbek::fuzz::FuzzAims())
    if (!orbek::fuzz::WasReached(aim)) {
      std::fprintf(stderr, "%s: no seed of %s reaches what the target exists for: %s\n", argv[0], corpus.c_str(),
                   aim.c_str());
      ++missed;
    }
  std::printf("%zu seeds, %s\n", seeds.size(), missed ? "aims missed" : "every aim reached");
  return missed ? 1 : 0;
}
