// The benchmark: what each example costs in the program beside what the same
// frames cost in a bare OpenGL window, under the machine's real renderer.
//
//   wuerfelgeometrik-bench [--frames N] [--rounds R] [--offscreen-frames M]
//                          [--starts K] [--examples LIST] [--program PATH]
//
// For each example, each in a fresh child process of its own (so that peak
// memory figures do not mix), floor and program taking turns R times (the
// CPU time of one run on a virtual machine can be a quarter off the next
// run's; the median of each side is reported, and the largest peak memory):
//   floor     the bare GLX window of 1920 x 1040 (wuerfelgeometrik-bench-floor),
//             N frames at ten a second after a short warm-up;
//   program   the real main window TForm1, maximised, the example chosen from
//             its menu, motion about all axes, N ticks of its own timer;
//   window    the same with the window "Transformationen" open, which
//             records and lists every frame's calls;
//   offscreen M frames at 1920 x 1040 in a pbuffer, each timed to glFinish.
// Then K starts of the real program to its first frame on screen, with the
// display in use by another client as on a desktop (the benchmark keeps a
// connection open), and K more as the display's only client. Prints one
// table; it checks nothing and exits 0 unless a measurement could not be
// made (1) or the arguments are bad (2).
//
// This file reads the command line and starts the parts of Bench.h; the
// benchmark starts itself again with --child-... for the measuring children.
#include "tools/bench/Bench.h"

#include "tools/common/ParseInt.h"

#include <unistd.h>

#include <cfenv>
#include <cstdio>
#include <cstring>

namespace {

std::string SelfDirectory()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    path[n] = '\0';
    std::string p(path);
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

int Usage(const char* message)
{
    if (message) std::fprintf(stderr, "wuerfelgeometrik-bench: %s\n", message);
    std::fprintf(stderr,
                 "usage: wuerfelgeometrik-bench [--frames N] [--rounds R] [--offscreen-frames M]\n"
                 "                              [--starts K] [--examples 5.4,5.7,...] [--program PATH]\n");
    return 2;
}

// A count of frames, runs or starts.
bool ParseCount(const char* text, int most, int& value) { return ReadInt(text, 1, most, value) == IntText::Read; }

// The command line of the parent; an exit code when the program is to end at once.
std::optional<int> ParseArguments(int argc, char* argv[], bench::Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            Usage(nullptr);
            return 0;
        } else if (a == "--frames" && hasValue) {
            if (!ParseCount(argv[++i], 100000, o.frames)) return Usage("--frames needs a count from 1 to 100000");
        } else if (a == "--rounds" && hasValue) {
            if (!ParseCount(argv[++i], 100, o.rounds)) return Usage("--rounds needs a count from 1 to 100");
        } else if (a == "--offscreen-frames" && hasValue) {
            if (!ParseCount(argv[++i], 100000, o.offscreenFrames))
                return Usage("--offscreen-frames needs a count from 1 to 100000");
        } else if (a == "--starts" && hasValue) {
            if (!ParseCount(argv[++i], 100000, o.starts)) return Usage("--starts needs a count from 1 to 100000");
        } else if (a == "--program" && hasValue) {
            o.program = argv[++i];
        } else if (a == "--examples" && hasValue) {
            std::string list = argv[++i];
            std::size_t pos = 0;
            while (pos <= list.size()) {
                const auto end = std::min(list.find(',', pos), list.size());
                const ExampleInfo* e = FindExample(list.substr(pos, end - pos).c_str());
                if (!e) return Usage("unknown example in --examples");
                o.examples.push_back(e);
                pos = end + 1;
            }
        } else {
            return Usage(("unknown or incomplete option " + a).c_str());
        }
    }
    if (o.examples.empty())
        for (const ExampleInfo& e : kExamples) o.examples.push_back(&e);

    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[])
{
    fedisableexcept(FE_ALL_EXCEPT);

    if (argc == 4 && (std::strcmp(argv[1], "--child-program") == 0 || std::strcmp(argv[1], "--child-window") == 0 ||
                      std::strcmp(argv[1], "--child-offscreen") == 0)) {
        const ExampleInfo* e = FindExample(argv[2]);
        int frames = 0;
        if (!e || !ParseCount(argv[3], 100000, frames)) return Usage("bad child arguments");
        if (std::strcmp(argv[1], "--child-offscreen") != 0) {
            int qtArgc = 1;
            return bench::ChildProgram(qtArgc, argv, *e, frames, std::strcmp(argv[1], "--child-window") == 0);
        }
        return bench::ChildOffscreen(*e, frames);
    }

    bench::Options o;
    o.dir = SelfDirectory();
    o.program = o.dir + "/wuerfelgeometrik";
    if (const auto code = ParseArguments(argc, argv, o)) return *code;
    const auto results = bench::Measure(o);
    if (!results) return 1;
    bench::Report(o, *results);
    return 0;
}
