#pragma once
// Every line the guided first picture says, in one place: the start card, a line for each step of the
// hand (and for a booster once it is armed), and the praise at the end. "{pointer|gamepad}" holds the
// words for each kind of device (DevicePrompt shows the one in use).
namespace hueworks::TutorialWords {

inline constexpr const char* kTitle = "Your first picture";
inline constexpr const char* kWelcome = "A hand will show you how to move, zoom, paint and use the boosters.";
inline constexpr const char* kStart = "Start";
inline constexpr const char* kDrag = "{Drag with one finger|Push the right stick} to move the picture";
inline constexpr const char* kZoomIn = "{Spread two fingers (or scroll)|Pull the right trigger} to zoom in";
inline constexpr const char* kZoomOut =
    "{Pinch two fingers (or scroll back)|Pull the left trigger} to zoom out";
inline constexpr const char* kPickColour = "Pick this colour{| with LB and RB}";
inline constexpr const char* kPaintCell =
    "{Paint the cell the hand shows|Move the ring to the cell the hand shows, then press A}";
inline constexpr const char* kPickAgain = "Now pick this colour{| with LB and RB}";
inline constexpr const char* kPaintStroke =
    "{Hold a cell and drag|Hold A and move} to paint more of its colour, then pick another colour";
inline constexpr const char* kBomb = "The bomb paints a circle: pick it{| with Y}";
inline constexpr const char* kBombUse = "{Tap the picture|Press A on the cell} where the hand shows";
inline constexpr const char* kBucket = "The bucket paints a whole colour: pick it{| with Y}";
inline constexpr const char* kBucketUse =
    "{Tap a cell|Press A on a cell}: every cell of its colour is painted";
inline constexpr const char* kPraise =
    "Well done, you know it all! Finish this picture, then pick your next one from the library.";

}  // namespace hueworks::TutorialWords
