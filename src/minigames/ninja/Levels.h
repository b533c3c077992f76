// The ninja garden game's scene names.
#pragma once

namespace cubby {

// Compile-time string constants for the menu, mode choice, three modes and results, so callers
// need not repeat the literal names.
struct Levels {
    static constexpr const char* Menu = "MenuScene";
    static constexpr const char* Modes = "ModesScene";
    static constexpr const char* NormalMode = "GameScene";
    static constexpr const char* HostageMode = "HostageScene";
    static constexpr const char* TimerMode = "TimerGameScene";
    static constexpr const char* GameOver = "GameOverScene";
};

}  // namespace cubby
