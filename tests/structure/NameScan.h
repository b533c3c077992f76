// Finds the names that code hands to the registry as text (scheduled calls, routines, components
// looked up by type name, operations and fields reached through SceneLink) and checks each one
// against the registry the program was linked with. A misspelt name compiles and only logs a line
// when it runs; this finds it on the sources.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cubby::test {

/// What a text argument of a call names.
enum class NameKind {
    Op,           ///< a registered operation (of the calling class when the call is its own)
    OpNoArg,      ///< ... that takes no argument (a scheduled call)
    RoutineOp,    ///< a registered routine operation that takes no argument
    RoutineName,  ///< a routine started by that name (a routine operation or a started name)
    RoutineDef,   ///< the name a routine is started under (collected, not checked)
    Type,         ///< a registered component type
    Field,        ///< a registered field of some type
};

/// One text literal passed to a watched call.
struct NameUse {
    std::string file;  ///< as given to the scanner, e.g. "src/voice/TvAlphabets.cpp"
    int line = 0;
    std::string call;  ///< "invoke", "SceneLink::call", ...
    std::string name;  ///< the literal's text
    NameKind kind = NameKind::Op;
    bool own = false;       ///< called on the object itself (no receiver before the call)
    std::string ownClass;   ///< the class whose member function holds the call, when known
    std::string fixedType;  ///< the type a wrapper always calls (callVoiceLoop), else empty
};

/// Every watched call with a text literal where the registry expects a name, in one file's text.
std::vector<NameUse> scanNames(const std::string& file, const std::string& text);
/// The same for every .h and .cpp file below `dir`, named "src/..." relative to `dir`'s parent.
std::vector<NameUse> scanTree(const std::string& dir);

/// One line per literal that names nothing registered: "file:line: call("name"): what is wrong".
std::vector<std::string> checkNames(const std::vector<NameUse>& uses);

}  // namespace cubby::test
