// The alphabet TV of the pet's rooms: a touch starts a show in which the screen runs from "A" to
// "Z", one letter every 0.8 s, while the alphabet song plays; a second touch stops it. While
// the show runs, `tvOn` tells the pet's listen-and-repeat loop and its controller to hold off.
//
// Content: the TV object carries this component, a collider to be touched, and an AudioSource
// with the switch sound; `myMesh` is the screen's 3D text, whose object carries the song's
// AudioSource; an Animator in the TV's children plays the idle TV and stands still during a show.
#pragma once

#include "platform/scene.h"
#include "room/RoomHolds.h"

namespace cubby {

class AudioSource;
class Animator;
class TextMesh;

class TvAlphabets : public Component {
  public:
    /// The show is running. The pet's controller clears it whenever a room opens.
    /// The room's TV hold.
    static inline bool& tvOn = RoomHolds::tvOn;

    /// The letter on show: 1 for "A" to 26 for "Z".
    int counter = 0;
    /// The text on the TV's screen.
    Ref<TextMesh> myMesh;
    /// The show is running.
    bool startCounter = false;
    /// The first touch has turned the text to face the room.
    bool once = false;
    /// Seconds since the last letter change.
    float timer = 0;

    void update() override;
    void onPointerDown() override;

    void StartCounter();
    void StopCounter();

  private:
    AudioSource* song() const;
    Animator* idleAnimation() const;
    void show(const std::string& text);
};

}  // namespace cubby
