// Outside addresses: only web pages and plain mail leave the game; a mail address cannot carry
// fields that attach files or add hidden recipients beyond cc and bcc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/UrlOpener.h"

namespace cubby {
namespace {

// Field names are compared without regard to case and after decoding: "CC" passes, "ATTACHMENT"
// does not, and "%61ttach", which decodes to "attach", is refused too. A second recipient through
// "to=" is refused, as is a field joined by "&" with no "?" before it.
TEST(UrlFilter, MailAddressesCarryOnlyRecipientSubjectBodyCcAndBcc) {
    struct Case {
        const char* url;
        bool opened;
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
    };
    // Stands in for the system's opener, so accepted addresses are only recorded. The previous
    // opener is put back at the end because the setting is shared by the whole process.
    RecordingUrlOpener recorder;
    UrlOpener* before = Application::setUrlOpener(&recorder);
    const std::vector<std::string>& opened = recorder.opened();
    Log::setEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Recorder and log are emptied for each case, so the count is 0 or 1 and the refusal read
        // below belongs to this address.
        recorder.clear();
        Log::takeNew();
        EXPECT_EQ(Application::openURL(c.url), c.opened);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        if (!c.opened) {
            auto said = Log::takeNew();
            ASSERT_FALSE(said.empty());
            EXPECT_NE(said.back().find("Refused"), std::string::npos) << said.back();
        }
    }
    Log::setEcho(true);
    Application::setUrlOpener(before);
}

}  // namespace
}  // namespace cubby
