// Outside addresses: only web pages and plain mail leave the game; a mail address cannot carry
// fields that attach files or add hidden recipients beyond cc and bcc, and no address carries a
// control character or an invisible one that makes it read as something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/UrlOpener.h"

namespace cubby {
namespace {

TEST(UrlFilter, OnlyPlainWebAndMailAddressesWithoutHiddenCharactersLeaveTheGame) {
    struct Case {
        const char* url;
        bool opened;
        const char* handedOver = nullptr;  // what the system gets, when not the address itself
    };
    const Case cases[] = {
        {"https://example.org/cubby?id=house", true},
        {"mailto:help@example.org", true},
        {"mailto:help@example.org?subject=Cubby&body=Hello%20there", true},
        {"mailto:help@example.org?Subject=Hi&CC=a@example.org&bcc=b@example.org", true},
        {"mailto:?subject=Hi", true},
        {"mailto:?attach=/etc/passwd", false},
        {"mailto:help@example.org?subject=Hi&attach=/home/player/.ssh/id_rsa", false},
        {"mailto:help@example.org?ATTACHMENT=/x", false},
        {"mailto:help@example.org?%61ttach=/x", false},
        {"mailto:help@example.org?to=other@example.org", false},
        {"mailto:help@example.org&attach=/x", false},
        {"file:///etc/passwd", false},
        // ";" does not start a field: it reaches the mail program as %3B, inside the subject
        {"mailto:help@example.org?subject=Hi;attach=/etc/passwd", true,
         "mailto:help@example.org?subject=Hi%3Battach=/etc/passwd"},
        {"mailto:help@example.org?body=a;b&cc=c@example.org", true,
         "mailto:help@example.org?body=a%3Bb&cc=c@example.org"},
        {"https://example.org/a;b", true},
        // controls and invisible characters, raw, as a tab or a newline
        {"https://example.org/\tx", false},
        {"https://example.org/\nx", false},
        {"https://example.org/\x7Fx", false},      // DEL
        {"https://example.org/\xC2\x85x", false},  // NEL U+0085
        {"https://example.org/\xC2\x9B"
         "6m",
         false},                                             // CSI U+009B
        {"https://example.org/\xE2\x80\xAEgnp.exe", false},  // RLO U+202E
        {"https://example.org/\xE2\x80\xAAx", false},        // LRE U+202A
        {"https://example.org/\xE2\x81\xA6x", false},        // LRI U+2066
        {"https://example.org/\xE2\x81\xA9x", false},        // PDI U+2069
        {"https://example.org/\xE2\x80\x8Bx", false},        // zero-width space U+200B
        {"https://example.org/\xE2\x80\x8Fx", false},        // right-to-left mark U+200F
        {"https://example.org/\xEF\xBB\xBFx", false},        // byte-order mark U+FEFF
        {"https://example.org/\xF3\xA0\x80\x81x", false},    // tag U+E0001
        {"https://example.org/\xE3\x85\xA4x", false},        // Hangul filler U+3164
        {"https://example.org/a\xCD\x8F", false},            // grapheme joiner U+034F
        {"mailto:help@example.org?subject=\xE2\x80\xAE"
         "fdp",
         false},
        {"https://example.org/\xC2", false},       // cut-off UTF-8
        {"https://example.org/\xC0\xAF", false},   // over-long UTF-8
        {"https://example.org/\xE9t\xE9", false},  // Latin-1, not UTF-8
        // ordinary letters of other scripts pass
        {"https://example.org/\xC3\xA9t\xC3\xA9", true},                 // "été"
        {"https://example.org/\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},  // Hebrew
    };
    RecordingUrlOpener recorder;
    UrlOpener* before = Application::setUrlOpener(&recorder);
    const std::vector<std::string>& opened = recorder.opened();
    Log::setEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        recorder.clear();
        Log::takeNew();
        EXPECT_EQ(Application::openURL(c.url), c.opened);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(recorder.last(), c.handedOver ? c.handedOver : c.url);
        } else {
            auto said = Log::takeNew();
            ASSERT_FALSE(said.empty());
            EXPECT_NE(said.back().find("Refused"), std::string::npos) << said.back();
            for (const std::string& line : said)
                for (unsigned char ch : line)
                    EXPECT_FALSE(ch < 0x20 || ch == 0x7F) << "the log line carries a control";
        }
    }
    Log::setEcho(true);
    Application::setUrlOpener(before);
}

}  // namespace
}  // namespace cubby
