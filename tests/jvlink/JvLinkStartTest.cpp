// The JV-Link start-up: the control's settings dialog only when the first
// JVInit raises an error or the save folder is missing, the second JVInit's
// code in a message when it fails, and the control closed in every case.

#include "jvlink/JvLinkStart.h"
#include "FakeJvLink.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace pw {
namespace {

class StartingJvLink : public test::FakeJvLink {
public:
    std::deque<int> inits; // JVInit answers in order; -100 raises an error
    std::string save;
    int JVInit(std::string_view) override {
        calls.push_back("JVInit");
        const int r = inits.empty() ? 0 : inits.front();
        if (!inits.empty()) {
            inits.pop_front();
        }
        if (r == -100) {
            throw std::runtime_error("no control");
        }
        return r;
    }
    std::string SavePath() const override { return save; }
};

TEST(JvLinkStart, SettingsDialogOnlyWhenNeededAndAMessageWhenTheSecondInitFails) {
    test::TempDir dir;
    struct Case {
        const char* what;
        std::deque<int> inits;
        bool folder;
        bool dialog;
        int result;
        const char* message; // nullptr: none
    };
    const Case cases[] = {
        {"ready", {0, 0}, true, false, 0, nullptr},
        {"first init refused", {-101, 0}, true, false, 0, nullptr},
        {"first init raises", {-100, 0}, true, true, 0, nullptr},
        {"no save folder", {0, 0}, false, true, 0, nullptr},
        {"second init fails", {0, -211}, false, true, -211, "JvInitエラー:-211"},
        {"second init raises", {0, -100}, true, false, -1, "JvInitエラー:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartingJvLink jv;
        jv.inits = c.inits;
        jv.save = c.folder ? dir.str() : dir.str() + "missing";
        test::RecordingMessages messages;
        int dialogs = 0;
        EXPECT_EQ(StartJvLink(
                      jv, [&dialogs] { return ++dialogs, true; }, messages),
                  c.result);
        EXPECT_EQ(dialogs, c.dialog ? 1 : 0);
        EXPECT_EQ(jv.calls, (std::vector<std::string>{"JVInit", "JVInit", "JVClose"}));
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].first, c.message);
            EXPECT_EQ(messages.shown[0].second, MessageIcon::Error);
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

} // namespace
} // namespace pw
