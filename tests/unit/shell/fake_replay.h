// A recorded run written out by hand: its steps as a list, the searches of
// replay::Replay done plainly over it, and what the view asked for.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace shell::testing {

class FakeReplay : public replay::Replay {
public:
    std::vector<std::string> source;
    std::string name = "prog.Alg";
    std::vector<replay::Step> all;  // all[i] is step i + 1
    std::map<std::string, std::vector<std::string>> full;  // fullValue by name
    std::vector<std::uint64_t> asked;                      // the steps at() was asked for

    // A step on `line` of module `module`, numbered after the last one.
    replay::Step& add(int line, std::vector<replay::Variable> vars = {}, std::string module = "PRINCIPAL") {
        replay::Step s;
        s.number = all.size() + 1;
        s.line = line;
        s.quadruple = static_cast<int>(s.number);
        s.module = module;
        s.header = "QUAD " + std::to_string(s.number);
        s.traceLines = {s.header};
        s.variables = std::move(vars);
        s.callStack = {module};
        all.push_back(s);
        return all.back();
    }

    std::uint64_t steps() const override { return all.size(); }
    const std::vector<std::string>& sourceLines() const override { return source; }
    const std::string& sourceName() const override { return name; }
    replay::Step at(std::uint64_t n) override {
        n = std::clamp<std::uint64_t>(n, 1, all.size());
        asked.push_back(n);
        return all[n - 1];
    }
    std::uint64_t otherLine(std::uint64_t from, replay::Direction d) override {
        const int line = all[from - 1].line;
        for (std::uint64_t n = from; (n = next(n, d)) != 0;)
            if (all[n - 1].line != line) return n;
        return from;
    }
    std::optional<std::uint64_t> onLine(std::uint64_t from, int line, replay::Direction d) override {
        for (std::uint64_t n = from; (n = next(n, d)) != 0;)
            if (all[n - 1].line == line) return n;
        return std::nullopt;
    }
    std::optional<std::uint64_t> changing(std::uint64_t from, const std::string& wanted,
                                          replay::Direction d) override {
        for (std::uint64_t n = from; (n = next(n, d)) != 0;)
            for (const replay::Variable& v : all[n - 1].variables)
                if (v.changed && upper(v.name) == upper(wanted)) return n;
        return std::nullopt;
    }
    std::vector<std::string> fullValue(std::uint64_t, const std::string& var) override {
        const auto found = full.find(var);
        return found == full.end() ? std::vector<std::string>{} : found->second;
    }

private:
    // The step after (before) n, or 0 past the ends.
    std::uint64_t next(std::uint64_t n, replay::Direction d) const {
        if (d == replay::Direction::Forward) return n < all.size() ? n + 1 : 0;
        return n > 1 ? n - 1 : 0;
    }
    static std::string upper(std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
};

}  // namespace shell::testing
