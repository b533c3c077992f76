// Every name the sources hand to the registry as text names something registered: a misspelt
// scheduled call, routine, component type, operation or field would otherwise compile and only
// log a line when it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameScan.h"

namespace cubby::test {
namespace {

// Puts a newline after each line, so an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Scans the real source tree and runs in two steps. First it proves that the scanner still
// recognises the calls, then it asks checkNames for names the registry doesn't know. Without the
// first step, a scanner that finds nothing would also give no problems, and the test would pass.
TEST(NameLiterals, EveryNameInTheSourcesIsRegistered) {
    // The two literals join at compile time. scanTree names files relative to the parent of the
    // folder it gets, so problems read "src/...".
    const std::vector<NameUse> uses = scanTree(CUBBY_TEST_DATA "/../src");
    // The scan must see the calls it is about, or it checks nothing.
    for (const char* call :
         {"invoke", "cancelInvoke", "isInvoking", "startRoutine", "stopRoutine", "isRoutineRunning",
          "getComponent", "SceneLink::call", "SceneLink::find", "callVoiceLoop", "controllerOp"}) {
        // `u.call` holds the qualifier too, so "SceneLink::call" has to be written in full in the
        // list above. EXPECT rather than ASSERT lets one run report every call that went missing.
        EXPECT_TRUE(std::any_of(uses.begin(), uses.end(), [&](auto& u) { return u.call == call; }))
            << "the scan found no " << call << " with a name in src/";
    }
    const std::vector<std::string> problems = checkNames(uses);
    EXPECT_TRUE(problems.empty()) << "names that nothing registered answers to (each call only "
                                     "logs a line at run time):\n"
                                  << joined(problems);
}

// Planted names in the shape the sources use them: the right ones pass, a misspelt one fails with
// the file, the line and the nearest registered name.
struct Case {
    // Label printed when the case fails.
    const char* what;
    // Need not exist on disk, as only the text in `code` is scanned. Its stem still matters:
    // scanNames falls back to it for the class when the code names no registered one.
    const char* file;
    const char* code;
    // Compared as a part of the message, so a case may leave out the file, the line or the
    // suggestion.
    const char* problem;  // "" when the code is right
};

// The registry linked into this program decides the outcome, so the classes and operations used
// here must stay registered with the same arity and routine flag. Suggestions follow the limit in
// closest(): "RecordAgian" is two substitutions away from "RecordAgain", and an eleven-letter name
// allows a distance of two, so the hint appears.
const Case kCases[] = {
    {"an own scheduled call", "src/voice/VoiceRecognitionRepeating.cpp",
     "void VoiceRecognitionRepeating::f() {\n    invoke(\"RecordAgain\", 1.0f);\n}\n", ""},
    {"a misspelt own scheduled call", "src/voice/VoiceRecognitionRepeating.cpp",
     "void VoiceRecognitionRepeating::f() {\n    invoke(\"RecordAgian\", 1.0f);\n}\n",
     "src/voice/VoiceRecognitionRepeating.cpp:2: invoke(\"RecordAgian\"): "
     "VoiceRecognitionRepeating has no operation \"RecordAgian\" (did you mean \"RecordAgain\"?)"},
    {"another class's operation called as one's own", "src/voice/TvAlphabets.cpp",
     "void TvAlphabets::f() {\n    cancelInvoke(\"RecordAgain\");\n}\n",
     "cancelInvoke(\"RecordAgain\"): TvAlphabets has no operation \"RecordAgain\""},
    {"a scheduled call of an operation that wants an argument", "src/x/Probe.cpp",
     "void Probe::f() {\n    invoke(\"Add\", 1.0f);\n}\n",
     "src/x/Probe.cpp:2: invoke(\"Add\"): \"Add\" takes an argument"},
    {"a routine started by its operation", "src/x/Probe.cpp",
     "void Probe::f() {\n    startRoutine(\"Waiter\");\n    stopRoutine(\"Waiter\");\n}\n", ""},
    {"an operation started as a routine", "src/x/Probe.cpp",
     "void Probe::f() {\n    startRoutine(\"Ping\");\n}\n",
     "startRoutine(\"Ping\"): \"Ping\" is not a routine that takes no argument"},
    {"a routine stopped by the name it was started under", "src/x/Probe.cpp",
     "void Probe::f() {\n    startRoutine(go(), \"Going\");\n}\n"
     "void Probe::g() {\n    if (isRoutineRunning(\"Going\")) stopRoutine(\"Going\");\n}\n",
     ""},
    {"a misspelt routine name", "src/x/Probe.cpp",
     "void Probe::f() {\n    startRoutine(go(), \"Going\");\n}\n"
     "void Probe::g() {\n    stopRoutine(\"Goign\");\n}\n",
     "src/x/Probe.cpp:5: stopRoutine(\"Goign\"): no routine of Probe is started as \"Goign\" "
     "(neither a routine operation nor a name given to startRoutine) (did you mean \"Going\"?)"},
    {"a routine another class starts on this one", "src/x/Probe.cpp",
     "void Bird::f() {\n    runner(this)->startRoutine(wait(), \"Waiting\");\n}\n"
     "void Probe::g() {\n    stopRoutine(\"Waiting\");\n}\n",
     ""},
    {"another object's routine", "src/x/Probe.cpp",
     "void Probe::f() {\n    other->stopRoutine(\"Waiter\");\n    "
     "other->stopRoutine(\"Wiater\");\n}\n",
     "src/x/Probe.cpp:3: stopRoutine(\"Wiater\"): no routine of any type"},
    {"a component by type name", "src/character/DetectActions.cpp",
     "void DetectActions::f() {\n    ui = boss->getComponent(\"RoomUIManager\");\n"
     "    ui = boss->getComponent(\"RoomUIManger\");\n}\n",
     "src/character/DetectActions.cpp:3: getComponent(\"RoomUIManger\"): no component type "
     "\"RoomUIManger\" is registered (did you mean \"RoomUIManager\"?)"},
    {"an operation through SceneLink", "src/shop/FreeCoins.cpp",
     "void FreeCoins::f() {\n    Component* a = SceneLink::find(\"AdvertisementsManager\");\n"
     "    SceneLink::call(a, \"ShowRewardedVideo\");\n    SceneLink::call(a, "
     "\"ShowRewardVideo\");\n}\n",
     "src/shop/FreeCoins.cpp:4: SceneLink::call(\"ShowRewardVideo\"): no registered type has an "
     "operation"},
    {"a field through SceneLink", "src/shop/X.cpp",
     "void f(Component* c) {\n    SceneLink::get(c, \"label\");\n    SceneLink::get(c, "
     "\"lable\");\n}\n",
     "src/shop/X.cpp:3: SceneLink::get(\"lable\"): no registered type has a field \"lable\""},
    {"the voice loop's wrapper", "src/character/AnimationHandler.cpp",
     "void AnimationHandler::f() {\n    callVoiceLoop(\"StopIt\");\n    "
     "callVoiceLoop(\"Stopit\");\n}\n",
     "src/character/AnimationHandler.cpp:3: callVoiceLoop(\"Stopit\"): VoiceRecognitionRepeating "
     "has no operation \"Stopit\" (did you mean \"StopIt\"?)"},
    {"a call in a comment or a text is no call", "src/x/Probe.cpp",
     "// invoke(\"Nope\", 1);\n/* stopRoutine(\"Nope\") */\nconst char* t = "
     "\"invoke(\\\"Nope\\\")\";\n",
     ""},
};

// Runs each snippet through the same scanNames and checkNames pair that the source tree goes
// through, without touching the disk.
TEST(NameLiterals, PlantedNamesAreCheckedAgainstTheRegistry) {
    for (const Case& c : kCases) {
        const std::vector<std::string> problems = checkNames(scanNames(c.file, c.code));
        // An empty `problem` marks correct code, which must give no line at all.
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << c.what << ":\n" << joined(problems);
        } else {
            // Exactly one problem also proves that the correct call next to a misspelt one was
            // accepted. It has to be ASSERT because problems[0] is read next; a failure here ends
            // the test and leaves the later cases unrun.
            ASSERT_EQ(problems.size(), 1u) << c.what << ":\n" << joined(problems);
            // Searches for the text anywhere in the line, so only the part a case spells out is
            // fixed.
            EXPECT_NE(problems[0].find(c.problem), std::string::npos)
                << c.what << ": got\n  " << problems[0] << "\nwanted\n  " << c.problem;
        }
    }
}

}  // namespace
}  // namespace cubby::test
