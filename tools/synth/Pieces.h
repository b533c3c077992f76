// Every sound the game plays, by name. Each function renders one finished clip.
#pragma once

#include "Track.h"

namespace synth {

// The cub's instrument performances (InstrumentPieces.cpp). All loop but the whistle and the
// harp, which play once.
Track violinPiece();
Track drumsPiece();
Track synthesizerPiece();
Track guitarPiece();
Track trumpetPiece();
Track whistlePiece();
Track harpPiece();
Track pianoPiece();
Track saxophonePiece();
Track xylophonePiece();
Track mixerPiece();
Track balaphonePiece();
Track singPiece();
Track flutePiece();

// Scene music (ScenePieces.cpp)
Track titleMusic();
Track goodnight();
Track sleepyMumble();
Track bedroomAmbient();
Track alphabetSong();
Track danceLoop();
Track gymLoop();
Track ninjaMusic();
Track fairyMusic();
Track jumperMusic();

// The rooms' quiet music (RoomMusic.cpp), all loops
Track mainRoomMusic();
Track bathRoomMusic();
Track gymMusic();
Track playGroundMusic();

// The cub's reactions (CubEffects.cpp)
Track snoring();
Track fart();
Track yippee();
Track brush();
Track tickling();
Track feetJump();
Track loo();
Track jump();
Track flush();
Track slap();
Track punch();
Track headhit();
Track wakeUp();
Track towel();
Track ball();

// Props, interface and mini-games (PropEffects.cpp)
Track tvSwitch();
Track clockRing();
Track toySqueak();
Track toyBounce();
Track birdTweet();
Track eggCrack();
Track splash();
Track waterLoop();
Track showerLoop();
Track soapFoam();
Track doorSlide();
Track coinPickup();
Track presentOpen();
Track buttonClick();
Track bubblePop();
Track jumperJump();
Track jumperSpring();
Track jumperPropeller();
Track jumperShield();
Track jumperFall();
Track jumperBreak();
Track jumperPickup();
Track jumperBuzz();
Track ninjaHit();
Track fairyFlight();
Track fairyWin();
Track fairyClick();

// The rooms' toys and extras (ToySounds.cpp)
Track toyCar();
Track blocksTumble();
Track leafRustle();
Track kiteWhoosh();
Track flushLever();
Track starChime();

// The still props that answer a tap (PropAnswers.cpp)
Track gymBallBoing();
Track kettlebellClonk();
Track dumbbellClank();
Track lampClick();
Track rockKnock();
Track pictureCreak();
Track sofaPoof();

}  // namespace synth
