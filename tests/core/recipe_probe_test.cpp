// The recipe probe, run as its own process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/core/core_test_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Result of one probe run: the exit code, or -1 when the shell did not exit normally (for example,
// it was killed by a signal), so it never equals an expected code; plus everything written to
// standard output and standard error.
struct ProbeRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each call gets its own temporary folder. The input goes to a file, and the probe runs through
// the shell with input, output and error redirected to files. The paths are single-quoted so
// spaces in them survive, but args is left unquoted so it splits into separate arguments; an empty
// args passes none at all.
ProbeRun RunProbe(const std::string& args, const std::string& input) {
    const fs::path dir = test_support::MakeTempFolder("core-probe");
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = std::string("'") + RECIPE_PROBE_PATH + "' " + args + " < '" +
                                (dir / "in").string() + "' > '" + (dir / "out").string() +
                                "' 2> '" + (dir / "err").string() + "'";
    const int raw = std::system(command.c_str());
    ProbeRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(dir / "out");
    run.err = ReadFile(dir / "err");
    fs::remove_all(dir);
    return run;
}

// The expected line when a recipe fills in nothing but the name draw: empty problem, ten empty
// captions, empty tips and correct 0. The trailing newline matches the one the probe writes after
// its JSON.
std::string Placeholder(int lastName, const char* gender, int consumed) {
    return "{\"problem\": \"\", \"captions\": [\"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", "
           "\"\", \"\"], \"correct\": 0, \"tips\": \"\", \"last_name\": " +
           std::to_string(lastName) + ", \"gender\": \"" + gender +
           "\", \"consumed\": " + std::to_string(consumed) + "}\n";
}

// Every number from 88 to 100, in all three layouts, is fed "0.2 0.9". Only the first value is
// used (consumed 1), and it draws name index 15, a female name.
TEST(CoreRecipeProbe, RunsThePlaceholdersInEveryLayout) {
    for (int number = 88; number <= 100; ++number) {
        for (int layout = 1; layout <= 3; ++layout) {
            const ProbeRun run =
                RunProbe(std::to_string(number) + " " + std::to_string(layout), "0.2 0.9\n");
            EXPECT_EQ(run.status, 0) << number << " " << run.err;
            EXPECT_EQ(run.out, Placeholder(15, "female", 1)) << number;
        }
    }
}

TEST(CoreRecipeProbe, StartsFromTheLastNameGiven) {
    // 0.2 draws index 15, the last name, so the draw is made again.
    const ProbeRun run = RunProbe("90 2 15", "0.2\n0.5");
    EXPECT_EQ(run.status, 0) << run.err;
    // The first value is spent on the redraw, so the second value, 0.5, gives index 37 and two
    // values are consumed.
    EXPECT_EQ(run.out, Placeholder(37, "female", 2));
}

TEST(CoreRecipeProbe, ReportsValuesRunningOutAndBadArguments) {
    // With no values at all, the run stops with exit code 3 and writes nothing to standard output.
    const ProbeRun exhausted = RunProbe("95 1", "");
    EXPECT_EQ(exhausted.status, 3);
    EXPECT_EQ(exhausted.out, "");
    EXPECT_EQ(exhausted.err, "random values exhausted\n");

    // 4294967384 would read as 88 if cut down to 32 bits.
    for (const char* args : {"", "88", "x 1", "88 1 2 3", "4294967384 1", "88 1 4294967311"}) {
        // Each set fails with exit code 2: no arguments, one argument, a non-number, four
        // arguments, and numbers past the 32-bit range, which are rejected instead of wrapped.
        EXPECT_EQ(RunProbe(args, "0.5").status, 2) << args;
    }
    // 1.0 is outside the range 0 up to 1, and abc is not a number. The hexadecimal form is read
    // only up to its leading 0, so the unread rest makes the word invalid.
    for (const char* values : {"0.5 1.0", "0.5 abc", "0x1p-1"}) {
        EXPECT_EQ(RunProbe("88 1", values).status, 2) << values;
    }
}

// The blank line is skipped and gives no output line. A case whose values run out prints an error
// object, and the batch goes on with the next line and still exits with 0.
TEST(CoreRecipeProbe, BatchRunsEachCaseFromAFreshStart) {
    const ProbeRun run = RunProbe("--batch",
                                  "88 1 9999 0.2\n"
                                  "\n"
                                  "100 3 9999 0.2\n"  // may repeat the index of the case before
                                  "91 2 15 0.2\n"     // runs out after the redraw of 15
                                  "0 1 9999\n"        // no bank: nothing drawn
                                  "89 2 9999 0.9 0.1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Number 0 draws nothing, so last_name keeps the 9999 that was given and gender stays as
    // cleared at the start of the case.
    const std::string none =
        "{\"problem\": \"\", \"captions\": [\"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", "
        "\"\", \"\"], \"correct\": 0, \"tips\": \"\", \"last_name\": 9999, \"gender\": \"\", "
        "\"consumed\": 0}\n";
    EXPECT_EQ(run.out, Placeholder(15, "female", 1) + Placeholder(15, "female", 1) +
                           "{\"error\": \"random values exhausted\"}\n" + none +
                           Placeholder(67, "male", 1));
}

}  // namespace
