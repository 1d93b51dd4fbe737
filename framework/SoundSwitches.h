#pragma once
// The two settings the sound player follows, read from the component that keeps the game's settings.
namespace hueworks {

class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;
    virtual bool musicOn() const = 0;
    virtual bool soundEffectsOn() const = 0;
};

}  // namespace hueworks
