#pragma once
// Fixtures of the betting tests: vote-log records as the voting tool writes
// them, a message sink, and store files of one race.

#include "text/Messages.h"
#include "text/Sjis.h"

#include <string>
#include <vector>

namespace pw::test {

// Records every message shown.
class RecordedMessages : public Messages {
public:
    void Show(std::string_view text, MessageIcon icon = MessageIcon::None) override {
        shown.emplace_back(text);
        icons.push_back(icon);
    }
    bool Ask(std::string_view) override { return false; }
    std::vector<std::string> shown;
    std::vector<MessageIcon> icons;
};

struct VoteSlot {
    std::string place; // "東京(日)"
    std::string race;  // "11R"
    std::string type;  // "馬連"
    std::string numbers;
    std::string money;
};

// A text field of a vote record: CP932, left-aligned, space-padded.
inline std::string VoteField(const std::string& utf8, size_t width) {
    std::string b = ToSjis(utf8);
    b.resize(width, ' ');
    return b;
}

// One 2,142-byte vote record accepted at 2024-05-26 hh:mm.
inline std::string VoteRecord(const std::vector<VoteSlot>& bets, const std::string& hhmm = "1005",
                              const std::string& no4 = "0012", const std::string& money = "") {
    long long total = 0;
    for (const VoteSlot& s : bets) {
        total += std::stoll(s.money);
    }
    std::string r = "20240526" + hhmm + no4 + "00000345" + VoteField(std::to_string(bets.size()), 4) + "0" +
                    VoteField(money.empty() ? std::to_string(total) : money, 11);
    for (size_t k = 0; k < 50; ++k) {
        if (k >= bets.size()) {
            r += std::string(42, ' ');
            continue;
        }
        const VoteSlot& s = bets[k];
        r += VoteField(std::to_string(k + 1), 4) + VoteField(s.place, 8) + VoteField(s.race, 4) +
             VoteField(s.type, 6) + VoteField(s.numbers, 10) + VoteField(s.money, 10);
    }
    return r + "\r\n";
}

} // namespace pw::test
