#pragma once
// The coloring game's contract with the layers that hear it while a picture is played: what the game
// and the achievements tell them (the achievements count from these, and the placement policy asks for
// its ads at the same moments), and the little the game reads back (the finished count, the free booster
// offer and its chance). A listener connects while it lives and disconnects when it goes. One per engine.
#include <functional>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/ui/Signal.h"
#include "sdk/ParamList.h"

namespace hueworks {

// A reward the player can have by watching an advertisement.
enum class PlayReward { Bomb, Paint, DoubledAchievement, FreeTool };

// What the player chose on the end screen of a finished picture.
enum class EndScreenChoice { SavedToGallery, Replayed, ShapeSaved, ReturnedHome };

// How many pictures the player has finished, as the achievements record it, for the play analytics.
class FinishedPictures {
public:
    virtual ~FinishedPictures() = default;
    // 0 while there is no record.
    virtual int finishedPictureCount() const = 0;
};

// The free booster offered after a finished picture, shown by the layer that keeps the offer.
class FreeToolOffer {
public:
    virtual ~FreeToolOffer() = default;
    virtual void showFreeTool() = 0;
};

// The free booster offer's working chance: the bound of the draw after a finished picture, 100 when the
// program starts, shrinking with every picture that brought no offer. Kept for the run, not stored; the
// placement policy names it as its maxRangeClaimPercent. One per engine.
class FreeToolChance : public engine::EngineModule {
public:
    static FreeToolChance& get() { return engine::Engine::current().get<FreeToolChance>(); }

    float maxRangeClaimPercent = 100;
};

class PlayEvents : public engine::EngineModule {
public:
    static PlayEvents& get() { return engine::Engine::current().get<PlayEvents>(); }

    // The player gave a cell its colour, by hand or with a booster (a replay's repaint is not the player's).
    engine::Signal<> cellPainted;
    // A replay of the saved painting ended or was skipped.
    engine::Signal<> replayEnded;
    // The painting so far is saved: a touch on the board ended, or the picture's end screen opened.
    engine::Signal<> paintingSaved;
    // The last cell of a picture was painted: its name and category.
    engine::Signal<const std::string&, const std::string&> pictureFinished;
    // A save of the painting failed, and why (ENOSPC for a full disk...); the files keep the last good save.
    engine::Signal<std::error_code> saveFailed;

    // A picture opened already finished, before its finishing sequence runs.
    engine::Signal<> finishedPictureOpened;
    // The finishing sequence starts: a picture was just finished or opened finished.
    engine::Signal<> pictureFinishing;
    // The coloring scene is set up for its picture.
    engine::Signal<> pictureSetUp;
    // The in-game touch timer fired; a listener that asks for its interstitial sets the flag.
    engine::Signal<bool&> touchTimerFired;
    // The play record of the picture being left or finished (key, value, ...).
    engine::Signal<const Tamber::ParamList&> playRecorded;
    // The player left the coloring scene by its back button (after the progress was saved), or the
    // tutorial scene.
    engine::Signal<> pictureLeft;
    engine::Signal<> tutorialLeft;
    // A choice on the end screen, before it takes effect.
    engine::Signal<EndScreenChoice> endScreenChose;
    // The player asked for a reward that an advertisement pays; the listener calls back with true once
    // it is earned (never, when nobody listens).
    engine::Signal<PlayReward, const std::function<void(bool)>&> rewardWanted;
    // Uses of booster 0 (the bomb) or 1 (the paint bucket) were added to the booster file outside the
    // boosters (the free booster offer): boosters on screen take them too.
    engine::Signal<int, int> boostersAdded;

    // Whether anyone listens for rewards (without a listener no reward can be earned).
    bool rewardsOffered() const { return rewardWanted.listenerCount() > 0; }
};

}  // namespace hueworks
