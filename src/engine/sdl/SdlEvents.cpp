/*
 * Sorts each SDL event into tilt, key, pointer, pause or picture-reset calls, and returns false
 * only for a quit or a window close. Tilt is worked out afresh from the two held flags at each
 * change of a tilt key. A press lives in mouseDown_: the left button sets it, and either its
 * release or cancelPress() clears it, so the game gets one ending for each press, never both.
 */
#include "engine/sdl/SdlEvents.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace cubby::sdl {

namespace {
// Leaves `out` untouched when it returns false, so the caller may read it only after true. The
// Android back key and Escape give the same Key.
bool keyOf(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_ESCAPE:
            out = Key::Escape;
            return true;
        case SDLK_AC_BACK:
            out = Key::Escape;
            return true;
        case SDLK_LEFT:
            out = Key::Left;
            return true;
        case SDLK_RIGHT:
            out = Key::Right;
            return true;
        case SDLK_UP:
            out = Key::Up;
            return true;
        case SDLK_DOWN:
            out = Key::Down;
            return true;
        case SDLK_a:
            out = Key::A;
            return true;
        case SDLK_d:
            out = Key::D;
            return true;
        case SDLK_w:
            out = Key::W;
            return true;
        case SDLK_s:
            out = Key::S;
            return true;
        case SDLK_SPACE:
            out = Key::Space;
            return true;
        case SDLK_RETURN:
            out = Key::Enter;
            return true;
        case SDLK_F1:
            out = Key::F1;
            return true;
        case SDLK_F11:
            out = Key::F11;
            return true;
        default:
            return false;
    }
}

/// Logical pixels (the renderer has already mapped the mouse into its logical size), turned to
/// the game's bottom-left origin.
Vec2 toScreen(int x, int y) {
    // Only y is flipped: on a screen 720 high, y = 0 at the top becomes 720 and y = 719 becomes 1.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}
}  // namespace

// With left held, pressing right gives +1 because it was pressed last; letting right go gives -1
// again, since left is still down.
void SdlEvents::updateTilt() {
    float t = 0;
    if (left_ && right_)
        t = static_cast<float>(lastTiltKey_);
    else if (left_)
        t = -1;
    else if (right_)
        t = 1;
    Input::setTilt(t);
}

void SdlEvents::cancelPress() {
    if (!mouseDown_) return;
    // Cleared so that the button's later release is ignored instead of reaching the game as a
    // pointerUp after the cancel.
    mouseDown_ = false;
    Input::pointerCancel();
}

bool SdlEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::setPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::setPaused(false);
            // A finger cannot be held on a window the pointer left or that lost the keyboard:
            // the press ends there, so no dragged tool stays in the hand.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                cancelPress();
            return true;
        case SDL_RENDER_TARGETS_RESET:
            // The flag tells the backend whether the whole device was lost (true) or only the
            // render targets (false).
            window_.backend().renderReset(false);
            return true;
        case SDL_RENDER_DEVICE_RESET:
            window_.backend().renderReset(true);
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::setPaused(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::setPaused(false);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Auto-repeat is dropped here, before any handling: a held F11 would otherwise keep
            // flipping full screen.
            if (down && e.key.repeat) return true;
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_LEFT || k == SDLK_a) {
                left_ = down;
                if (down) lastTiltKey_ = -1;
                updateTilt();
            } else if (k == SDLK_RIGHT || k == SDLK_d) {
                right_ = down;
                if (down) lastTiltKey_ = 1;
                updateTilt();
            }
            if (down && k == SDLK_F11) window_.setFullscreen(!window_.isFullscreen());
            Key key;
            // Tilt keys and F11 are passed on as ordinary keys too, in addition to what was done
            // with them above.
            if (keyOf(k, key)) {
                if (down)
                    Input::keyDown(key);
                else
                    Input::keyUp(key);
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                Input::pointerDown(toScreen(e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release counts only while its press is still held; after a cancel there is nothing
            // left to end.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Input::pointerUp(toScreen(e.button.x, e.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            // While a button is held SDL keeps reporting the mouse outside the window (or over
            // the letterbox bars): off the game's screen the press ends.
            if (mouseDown_ && (e.motion.x < 0 || e.motion.y < 0 || e.motion.x >= Screen::width() ||
                               e.motion.y >= Screen::height())) {
                // Valid positions run from 0 to size - 1, so at width 1280 x = 1279 still drags
                // and x = 1280 ends the press. Returning here keeps the outside position from the
                // game.
                cancelPress();
                return true;
            }
            Input::pointerMove(toScreen(e.motion.x, e.motion.y));
            return true;
        default:
            return true;
    }
}

}  // namespace cubby::sdl
