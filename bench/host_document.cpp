// The host's document files.
//
// Placed capacitors (element 1301, placed through the whole pass a person sees): the memory a
// placed capacitor takes in the process, and saving and loading 10^4 and 10^5 of them, each
// beside the least the same bytes cost, timed in the same iteration:
// - a save beside one write(), fsync() and rename() of the bytes the save writes, and the
//   fsync() of the folder that makes the rename last, as the save does;
// - a load beside one read() of the file and a minimal parse of it (lines and words cut, every
//   number converted, every text unescaped, every byte record decoded), which builds nothing.
// The counters give the times, their ratio and the saved bytes per capacitor.
//
// A document of 1,000,000 primitives saved, loaded and written as SVG (the host should take a
// few seconds at most).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "capacitors.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "host/session.h"
#include "host/svg.h"
#include "player.h"
#include "user/journal.h"

namespace {

using namespace plat::host;
namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A folder of the process's own under the temporary folder, removed at the end.
const stdfs::path& scratch() {
    struct Folder {
        stdfs::path path;
        Folder() {
            std::string name = (stdfs::temp_directory_path() / "orvw-bench-doc-XXXXXX").string();
            if (::mkdtemp(name.data())) path = name;
        }
        ~Folder() {
            std::error_code ec;
            if (!path.empty()) stdfs::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// --- placed capacitors

// Plays the scenario that places `count` capacitors into a fresh host; false when it failed.
bool placeCapacitors(long count) {
    static const bool home = [] {
        benchcap::useOwnHome(scratch(), stdfs::path(ORVW_SOURCE_DIR) / "share",
                             ORVW_BINARY_DIR "/bin/liborvw.so");
        return true;
    }();
    (void)home;
    benchcap::NullBuffer nothing;
    std::ostream log(&nothing), err(&nothing);
    resetHost();
    plat::user::journal().clear();
    return limbor::play({benchcap::writeScenario(scratch(), count), {}}, log, err) == 0;
}

// The saved document of `count` placed capacitors, placed once a process; empty on failure.
const std::string& capacitorFile(long count) {
    static std::map<long, std::string> files;
    auto [it, made] = files.try_emplace(count);
    if (made) {
        const std::string path = (scratch() / ("capacitors-" + std::to_string(count) + ".lim"));
        if (placeCapacitors(count) && saveDocument(model().currentDocument(), path))
            it->second = path;
    }
    return it->second;
}

// The heap in use, every block the process holds.
double heapInUse() {
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// The resident memory of the process.
double residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The memory of the whole process that placing `count` capacitors adds: resident memory and
// the heap in use. It is measured once a process, in the first run: the host keeps the room of
// its tables when it is reset, so a later run would grow into room it has already, and the
// measure would leave out what the first run paid for. Repetitions in one process give the
// figure of that first run; runs of the program give it anew.
void BM_CapacitorMemory(benchmark::State& state) {
    const long count = state.range(0);
    struct Growth {
        double resident = 0, heap = 0;
        bool placed = false;
    };
    static const Growth growth = [&] {
        // A run without capacitors pays for loading the library and opening its windows first.
        Growth g;
        if (!placeCapacitors(0)) return g;
        resetHost();
        plat::user::journal().clear();
        ::malloc_trim(0);
        const double resident0 = residentBytes(), heap0 = heapInUse();
        g.placed = placeCapacitors(count);
        g.resident = residentBytes() - resident0;
        g.heap = heapInUse() - heap0;
        resetHost();
        return g;
    }();
    for (auto _ : state)
        if (!growth.placed) state.SkipWithError("the scenario failed");
    const double per = 1024.0 * static_cast<double>(count);
    state.counters["KiB_per_capacitor"] = growth.resident / per;
    state.counters["heap_KiB_per_capacitor"] = growth.heap / per;
}
// First of all: the process has not yet grown by the rest.
BENCHMARK(BM_CapacitorMemory)->Arg(10'000)->Iterations(1)->Unit(benchmark::kSecond);

// Runs `work` and then its yardstick `yard` once an iteration, `before` first and untimed; the
// iteration's time is work's. The counters give both times and their ratio, taken pair by pair
// in the same run: "<work>_ms", "<yard>_ms", "<work>_per_<yard>".
template <class Before, class Work, class Yard>
void timeBeside(benchmark::State& state, const std::string& workName, const std::string& yardName,
                Before before, Work work, Yard yard) {
    double workSeconds = 0, yardSeconds = 0;
    for (auto _ : state) {
        before();
        const auto start = Clock::now();
        if (!work()) state.SkipWithError((workName + " failed").c_str());
        const double w = secondsSince(start);
        const auto yardStart = Clock::now();
        if (!yard()) state.SkipWithError((yardName + " failed").c_str());
        yardSeconds += secondsSince(yardStart);
        workSeconds += w;
        state.SetIterationTime(w);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters[workName + "_ms"] = workSeconds / runs * 1e3;
    state.counters[yardName + "_ms"] = yardSeconds / runs * 1e3;
    state.counters[workName + "_per_" + yardName] = workSeconds / yardSeconds;
}

// 10^4 and 10^5 capacitors, three iterations each, timed as the work of timeBeside.
void pairedRuns(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(100'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// One write(), fsync() and rename() of the bytes, and the fsync() of the folder after the
// rename: the least a save costs that survives a crash, the same durable steps the save takes.
bool rawSave(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), path.c_str()) != 0) return false;
    const int folder =
        ::open(stdfs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = ::fsync(folder) == 0;
    return ::close(folder) == 0 && synced;
}

void BM_SaveCapacitors(benchmark::State& state) {
    const long count = state.range(0);
    const std::string& file = capacitorFile(count);
    resetHost();
    const LoadResult loaded = file.empty() ? LoadResult{} : loadDocument(file);
    if (!loaded) {
        state.SkipWithError("no document of placed capacitors");
        return;
    }
    const std::string saved = (scratch() / "saved.lim").string();
    const std::string raw = (scratch() / "raw.lim").string();
    const std::string bytes = documentText(loaded.doc);
    timeBeside(
        state, "save", "write", [] {}, [&] { return saveDocument(loaded.doc, saved); },
        [&] { return rawSave(raw, bytes); });
    state.counters["bytes_per_capacitor"] =
        static_cast<double>(bytes.size()) / static_cast<double>(count);
    resetHost();
}
BENCHMARK(BM_SaveCapacitors)->Apply(pairedRuns);

// One read() of the whole file.
std::string rawRead(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) return bytes;
    if (::fstat(fd, &st) == 0) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        const ssize_t n = ::read(fd, bytes.data(), bytes.size());
        bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes a byte record into `out`: hex digits, and "(N)" for a run of N zero bytes.
void decodeRecord(std::string_view word, std::vector<std::uint8_t>& out) {
    out.clear();
    for (std::size_t k = 0; k < word.size();) {
        if (word[k] == '(') {
            std::size_t n = 0;
            const auto r = std::from_chars(word.data() + k + 1, word.data() + word.size(), n);
            out.resize(out.size() + n, 0);
            k = static_cast<std::size_t>(r.ptr - word.data()) + 1;
        } else if (k + 1 < word.size()) {
            out.push_back(
                static_cast<std::uint8_t>(hexDigit(word[k]) * 16 + hexDigit(word[k + 1])));
            k += 2;
        } else {
            break;
        }
    }
}

// A bare word as a number: "sN", "tN" and "lN" by their digits, "0x" words as hex, "-" as 0.
double numberOf(std::string_view w) {
    if (w.size() > 1 && (w[0] == 's' || w[0] == 't' || w[0] == 'l')) w.remove_prefix(1);
    if (w.size() > 2 && w[0] == '0' && w[1] == 'x') {
        std::uint64_t v = 0;
        std::from_chars(w.data() + 2, w.data() + w.size(), v, 16);
        return static_cast<double>(v);
    }
    double v = 0;
    std::from_chars(w.data(), w.data() + w.size(), v);
    return v;
}

// The words of a line that are byte records: the last word of "row", "textstyle", "params" and
// "paragraph" lines.
bool isRecord(std::string_view key, std::size_t word) {
    return (key == "row" && word == 1) || (key == "textstyle" && word == 2) ||
           ((key == "params" || key == "paragraph") && word == 5);
}

// The least a reader of the format does, building nothing: answers a sum of what it read.
double minimalParse(std::string_view text) {
    double sum = 0;
    std::string unescaped;
    std::vector<std::uint8_t> record;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == text.npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        std::string_view key;
        std::size_t word = 0;
        for (std::size_t i = 0; i < line.size();) {
            if (line[i] == ' ') {
                ++i;
                continue;
            }
            if (line[i] == '"') {
                unescaped.clear();
                for (++i; i < line.size() && line[i] != '"'; ++i) {
                    if (line[i] != '\\' || i + 1 == line.size()) {
                        unescaped += line[i];
                        continue;
                    }
                    const char c = line[++i];
                    if (c == 'x' && i + 2 < line.size()) {
                        unescaped +=
                            static_cast<char>(hexDigit(line[i + 1]) * 16 + hexDigit(line[i + 2]));
                        i += 2;
                    } else {
                        unescaped += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
                    }
                }
                ++i;
                sum += static_cast<double>(unescaped.size());
                ++word;
                continue;
            }
            std::size_t stop = line.find(' ', i);
            if (stop == line.npos) stop = line.size();
            const std::string_view w = line.substr(i, stop - i);
            i = stop;
            if (word == 0) {
                key = w;
            } else if (isRecord(key, word)) {
                decodeRecord(w, record);
                sum += static_cast<double>(record.size());
            } else {
                sum += numberOf(w);
            }
            ++word;
        }
    }
    return sum;
}

void BM_LoadCapacitors(benchmark::State& state) {
    const long count = state.range(0);
    const std::string& file = capacitorFile(count);
    if (file.empty()) {
        state.SkipWithError("no document of placed capacitors");
        return;
    }
    timeBeside(
        state, "load", "parse", [] { resetHost(); },
        [&] { return static_cast<bool>(loadDocument(file)); },
        [&] {
            benchmark::DoNotOptimize(minimalParse(rawRead(file)));
            return true;
        });
    resetHost();
}
BENCHMARK(BM_LoadCapacitors)->Apply(pairedRuns);

// --- a million primitives

constexpr int kPrimitives = 1'000'000;

// 50,000 symbols of 20 primitives each: segments, circles, arcs and a text, as placed symbols
// look; answers the document.
Ref buildDocument() {
    resetHost();
    const Ref doc = lbNewDocument(1, "");
    model().reserve(kPrimitives + kPrimitives / 20 + 16);
    for (int s = 0; s < kPrimitives / 20; ++s) {
        Mtr((s % 250) * 30.0, (s / 250) * 20.0, (s % 4) * 90.0, 1.0);
        Macro(1);
        for (int k = 0; k < 14; ++k) LineSeg(k * 0.5, 0, k * 0.5 + 4.5, 3.25, 1 + k % 3);
        Circle(2, 2, 0.75, 1);
        Circle(6, 2, 1.5, 2);
        ArcByAngle(0, 0, 4, 10, 100, 1, 1);
        ArcByAngle(0, 0, 4, 10, 100, -1, 4);
        ArcByPoint(2, 2, 3, 5, 2, 2, 5, 1, 1);
        Text(1, 4, 0, 3.5, 1.0, 0, "VD1");
        EndObj();
        DeleteMtr();
    }
    return doc;
}

void BM_SaveMillionPrimitives(benchmark::State& state) {
    const Ref doc = buildDocument();
    const std::string path = (scratch() / "million-save.lim").string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!saveDocument(doc, path)) state.SkipWithError("cannot save");
        bytes = plat::fs::fileSize(path).value_or(0);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * kPrimitives);
    plat::fs::removeFile(path);
}
BENCHMARK(BM_SaveMillionPrimitives)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadMillionPrimitives(benchmark::State& state) {
    const std::string path = (scratch() / "million-load.lim").string();
    saveDocument(buildDocument(), path);
    for (auto _ : state) {
        state.PauseTiming();
        resetHost();
        state.ResumeTiming();
        const LoadResult r = loadDocument(path);
        if (!r) state.SkipWithError(r.error.c_str());
    }
    state.SetItemsProcessed(state.iterations() * kPrimitives);
    plat::fs::removeFile(path);
}
BENCHMARK(BM_LoadMillionPrimitives)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SvgMillionPrimitives(benchmark::State& state) {
    const Ref doc = buildDocument();
    for (auto _ : state) benchmark::DoNotOptimize(svgOf(doc).size());
    state.SetItemsProcessed(state.iterations() * kPrimitives);
}
BENCHMARK(BM_SvgMillionPrimitives)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
