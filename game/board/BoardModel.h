#pragma once
// The coloring screen's model, on the grid root: the picture's grid and cells, each colour's cells
// still unpainted, the cells to paint, the coloring order, the selected colour and the screen's state
// (replaying, finished). Every painted cell goes through paint(), whoever paints it (a tap, a stroke, a
// booster, the cursor, the driver); a replay of the saved order repaints through replay() without
// counting. The progress is saved in one place: when a stroke that painted ends, at the finish, and
// when the screen opens and is left. The screen's parts call it and hear its signals; none of them
// writes what it holds, and the controller (Player) names it as the rules do.
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Signal.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/CurrentPicture.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace hueworks {

class Pixel;

class BoardModel : public engine::Component {
public:
    // Who painted a cell: the player (counted; it can use up a colour and finish the picture), or a
    // replay of the saved order (the restore at the start and the time-lapse after the finish).
    enum class By { Player, Replay };

    // The picture played here and whether its progress is kept (the guide's is not).
    void setPicture(CurrentPicture picture, bool keepsProgress = true);
    const CurrentPicture& picture() const { return picture_; }
    bool keepsProgress() const { return keepsProgress_ && !picture_.empty(); }
    // The board a cell is on (the component on its parent), or null.
    static BoardModel* of(const Pixel& cell);

    // Reads the picture's saved coloring order, before the grid exists.
    void readSavedOrder();
    // The grid and its cells in cell index order (the white ones again apart), from the importer. The
    // saved order is checked against the grid; a picture whose order holds every cell opens finished.
    void build(PixelGrid grid, std::vector<engine::Ref<Pixel>> cells,
               std::vector<engine::Ref<Pixel>> whiteCells);
    bool built() const { return built_; }
    const PixelGrid& grid() const { return grid_; }
    const std::vector<engine::Ref<Pixel>>& cells() const { return cells_; }
    const std::vector<engine::Ref<Pixel>>& whiteCells() const { return whiteCells_; }
    // Cell index's component; null off the grid or once destroyed.
    Pixel* cell(int index) const;
    // A cell by index, for the screen's parts that need no more of it: the index of a cell object of
    // this board (-1 for any other object), whether it is painted, its palette index, its true colour
    // and where it stands in the world.
    int cellIndexOf(const engine::GameObject& object) const;
    bool painted(int index) const;
    int colourOf(int index) const;
    engine::Color32 trueColourOf(int index) const;
    engine::Vector3 worldPositionOf(int index) const;

    const std::vector<int>& colorRemaining() const { return colorRemaining_; }
    const std::vector<int>& cellsToPaint() const { return grid_.listPixelColor; }
    const std::vector<int>& order() const { return order_; }
    const std::vector<std::string>& picturesDone() const { return picturesDone_; }
    int remaining() const { return remaining_; }
    int colourableCount() const { return static_cast<int>(grid_.listPixelColor.size()); }
    // The selected colour (-1: none, while a booster is armed) and the one a booster put aside.
    int selected() const { return selected_; }
    int putAsideColour() const { return putAside_; }
    bool replaying() const { return replaying_; }
    bool finished() const { return finished_; }
    // The player can colour now: the grid is there, no replay runs and the picture is not finished.
    bool colouring() const { return built_ && !replaying_ && !finished_; }
    // A cell was painted in the stroke under way.
    bool strokePainted() const { return strokePainted_; }
    // Cells already painted when the picture opened, and the unscaled time its last cell was painted in
    // this visit (-1 until then).
    int paintedAtStart() const { return paintedAtStart_; }
    float finishedAt() const { return finishedAt_; }
    // The unscaled time the screen opened (the saved order was read).
    float openedAt() const { return openedAt_; }
    // The last progress image made (a 1 × 1 texture until the first save).
    const std::shared_ptr<engine::Texture2D>& finishedTexture() const { return finishedTexture_; }
    // Progress images made and written in this visit.
    int progressSaves() const { return progressSaves_; }
    // The progress image of the cells painted so far (and those the order holds, during a restore).
    std::shared_ptr<engine::Texture2D> createTexture() const;
    // Writes a progress image as the picture's; false (logged, the reason in error) when it could not.
    bool saveTextureToPNG(const engine::Texture2D& texture, std::error_code* error = nullptr) const;
    // Appends the picture to its category's finished list.
    void addPictureDone();

    // Paints an unpainted cell of this board for the player; false (nothing changes) for a painted one.
    bool paint(Pixel& cell);
    bool paint(int index);
    // Repaints entry p of the coloring order, as the replays do.
    void replay(int p);
    void setReplaying(bool replaying);
    // Every cell back to the unpainted look with its number, for a replay to colour again; the white
    // cells keep theirs without a number, or vanish (the time-lapse after a finish).
    void unpaintForReplay(bool whiteCellsVanish);
    // Selects a colour (-1: none), recolouring the unpainted cells; reveal asks the palette to scroll it
    // into view. putAside: the colour is put aside while a booster is armed (selected() becomes -1).
    void select(int colorID, bool reveal = false);
    void putAside();
    // The colour put aside comes back (or its nearest neighbour, once used up) if none is selected.
    void restorePutAside();
    // The unpainted cells as if colorID were selected (grey), the others white; select() does it too.
    void showSelection(int colorID);
    // colorID, or once it is used up the nearest colour left (the walk of the used-up selection).
    void selectNearest(int colorID);
    // The colour `step` places after the selected (or put aside) one among those left, wrapping.
    void selectNext(int step);
    // The player touched the board or moved the view (the idle hint starts counting again).
    void noteActivity() { active.invoke(); }
    // A booster is armed: the next tap on a cell uses it (the boosters say so as they change).
    void setBoosterArmed(bool armed) { boosterArmed_ = armed; }
    bool boosterArmed() const { return boosterArmed_; }
    // A tap landed on an unpainted cell of another colour than the selected one: its swatch is shown.
    void tappedOtherColour(int colorID) { wrongColourTapped.invoke(colorID); }

    // The touch under way changed what is saved without painting (a booster used): it saves as it ends.
    // A finished picture has saved already.
    void keepStroke() {
        if (finished_) return;
        markChanged();
        strokePainted_ = true;
    }
    // Something the progress save writes changed outside a stroke (a booster's count): the next save
    // writes it. A save with nothing changed since the last good one writes nothing.
    void markChanged() { ++revision_; }
    // The end of a touch: saves when it painted.
    void endStroke();
    // Saves now: the screen opens or is left.
    void save();

    // The palette position the selection moves to when the colour at position p is used up: the first
    // present colour to the right, else the first to the left; -1 when none (p itself never counts).
    static int selectionAfter(const std::vector<bool>& present, int p);

    // The grid is built (the controller sets the screen up, then the palette builds its buttons).
    engine::Signal<> gridBuilt;
    // A cell was painted: its index and palette index.
    engine::Signal<int, int, By> cellPainted;
    // A colour's last cell was painted (by a replay: its count reached 0 or below); selected: it was the
    // selected colour, and the selection has moved on.
    engine::Signal<int, bool> colourUsedUp;
    // The picture's last cell was painted and the finish saved.
    engine::Signal<> pictureFinished;
    // The progress was written (the boosters write their counts with it).
    engine::Signal<> saved;
    // The selected colour changed (-1: none); reveal: bring it into view.
    engine::Signal<int, bool> selectionChanged;
    // The cells show this colour as selected (-1: none): the look's preview follows.
    engine::Signal<int> selectionShown;
    engine::Signal<> active;
    engine::Signal<int> wrongColourTapped;

private:
    void count(const Pixel& cell);
    void finish();
    bool saveProgress();

    std::vector<bool> coloursLeft() const;

    CurrentPicture picture_;
    bool keepsProgress_ = true;
    PixelGrid grid_;
    std::vector<engine::Ref<Pixel>> cells_, whiteCells_;
    std::vector<int> colorRemaining_;
    std::vector<int> order_;
    std::vector<std::string> rejectedOrderLines_;
    std::vector<std::string> picturesDone_;
    int remaining_ = 0;
    int selected_ = 1;
    int putAside_ = -1;
    bool built_ = false;
    bool replaying_ = true;
    bool finished_ = false;
    bool strokePainted_ = false;
    bool boosterArmed_ = false;
    int paintedAtStart_ = 0;
    float finishedAt_ = -1;
    float openedAt_ = 0;
    int progressSaves_ = 0;
    int revision_ = 0, savedRevision_ = -1;  // what changed, and what the last good save wrote
    std::shared_ptr<engine::Texture2D> finishedTexture_;
};

}  // namespace hueworks
