// Runs problem recipes on a record without a window, with the random values read
// from standard input, and prints each resulting question as one line of JSON.
//
//   recipe_probe NUMBER LAYOUT [LAST_NAME_INDEX]   values on standard input
//   recipe_probe --batch                           one case per line:
//                                                  NUMBER LAYOUT LAST_NAME_INDEX values...
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/random.h"
#include "framework/testing.h"

namespace {

constexpr int kExhausted = 3;
constexpr int kUsage = 2;

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

struct Case {
    std::int32_t number = 0;
    std::int32_t layout = 0;
    std::int32_t lastName = 9999;
    std::vector<double> values;
};

// The record, with the question cycle's dispatch reachable.
class ProbeRecord : public ProblemRecord {
  public:
    std::string Json() const {
        std::string captions;
        for (std::size_t position = 1; position <= 10; ++position) {
            if (position > 1) captions += ", ";
            captions += JsonString(sAnswerStrings[position]);
        }
        return "{\"problem\": " + JsonString(sProblemString) + ", \"captions\": [" + captions +
               "], \"correct\": " + std::to_string(iCorrectAnswerIs) +
               ", \"tips\": " + JsonString(mGLobals::sTipsString) +
               ", \"last_name\": " + std::to_string(mGLobals::iLastNameSelected) +
               ", \"gender\": " + JsonString(mGLobals::sGender) +
               ", \"consumed\": " + std::to_string(fw::testing::RndConsumed()) + "}";
    }
};

// Runs one case from the state of a fresh start; the JSON line, or empty when the
// values ran out.
std::optional<std::string> RunCase(const Case& c) {
    mGLobals::sTipsString.clear();
    mGLobals::sGender.clear();
    mGLobals::iLastNameSelected = c.lastName;
    mGLobals::mLoadWords();
    fw::testing::ScriptRnd(c.values);
    ProbeRecord record;
    try {
        record.mRunProblem(c.number, c.layout);
    } catch (const fw::RandomValuesExhausted&) {
        return std::nullopt;
    }
    return record.Json();
}

// A whole decimal number that fits an Int32, and nothing else.
bool ParseInt(const std::string& text, std::int32_t& value) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Reads whitespace-separated values; false on anything that is not a decimal number
// from 0 up to, not including, 1.
bool ReadValues(std::istream& in, std::vector<double>& values) {
    std::string word;
    while (in >> word) {
        const char* const end = word.data() + word.size();
        double v = 0.0;
        const auto [stop, error] = std::from_chars(word.data(), end, v);
        if (error != std::errc() || stop != end || !(v >= 0.0 && v < 1.0)) return false;
        values.push_back(v);
    }
    return true;
}

int Usage() {
    std::cerr << "usage: recipe_probe NUMBER LAYOUT [LAST_NAME_INDEX] < values\n"
                 "       recipe_probe --batch < cases\n";
    return kUsage;
}

int RunBatch() {
    std::string line;
    int lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        std::istringstream in(line);
        std::string number, layout, lastName;
        if (!(in >> number)) continue;  // blank line
        Case c;
        if (!(in >> layout >> lastName) || !ParseInt(number, c.number) ||
            !ParseInt(layout, c.layout) || !ParseInt(lastName, c.lastName) ||
            !ReadValues(in, c.values)) {
            std::cerr << "recipe_probe: bad case on line " << lineNumber << "\n";
            return kUsage;
        }
        const auto json = RunCase(c);
        std::cout << (json ? *json : "{\"error\": \"random values exhausted\"}") << "\n";
    }
    std::cout.flush();
    return 0;
}

int RunSingle(int argc, char** argv) {
    Case c;
    if (argc < 3 || argc > 4 || !ParseInt(argv[1], c.number) || !ParseInt(argv[2], c.layout) ||
        (argc == 4 && !ParseInt(argv[3], c.lastName))) {
        return Usage();
    }
    if (!ReadValues(std::cin, c.values)) {
        std::cerr << "recipe_probe: values must be decimal numbers from 0 up to 1\n";
        return kUsage;
    }
    const auto json = RunCase(c);
    if (!json) {
        std::cerr << "random values exhausted\n";
        return kExhausted;
    }
    std::cout << *json << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--batch") return RunBatch();
    return RunSingle(argc, argv);
}
