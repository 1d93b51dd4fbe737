/*
 * Holds the painting state of one picture and carries each painted cell through to the save.
 * readSavedOrder loads the order, build checks it against the grid, and only then can cells be
 * painted. paint colours a cell, then count lowers the totals, extends the order, moves the
 * selection off a used-up colour and calls finish when nothing is left. Changes raise revision_,
 * and save writes only when it differs from savedRevision_. Replays lower the same totals but
 * leave the order and the revision alone.
 */
#include "game/board/BoardModel.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game/board/Pixel.h"
#include "game/play/PlayEvents.h"
#include "game/storage/ProgressFiles.h"

namespace hueworks {

BoardModel* BoardModel::of(const Pixel& cell) {
    const engine::Transform* parent = cell.transform()->parent();
    return parent ? parent->gameObject()->getComponent<BoardModel>() : nullptr;
}

void BoardModel::setPicture(CurrentPicture picture, bool keepsProgress) {
    picture_ = std::move(picture);
    keepsProgress_ = keepsProgress;
}

void BoardModel::readSavedOrder() {
    openedAt_ = engine::Time::unscaledTime();
    // A placeholder, so finishedTexture() is not null before the first save.
    finishedTexture_ = std::make_shared<engine::Texture2D>(1, 1);
    if (picture_.empty()) return;
    if (auto saved = ProgressFiles::readColoringOrder(picture_.orderPath())) {
        order_ = std::move(saved->entries);
        rejectedOrderLines_ = std::move(saved->rejectedLines);
    }
    paintedAtStart_ = static_cast<int>(order_.size());
}

void BoardModel::build(PixelGrid grid, std::vector<engine::Ref<Pixel>> cells,
                       std::vector<engine::Ref<Pixel>> whiteCells) {
    grid_ = std::move(grid);
    cells_ = std::move(cells);
    whiteCells_ = std::move(whiteCells);
    if (!finishedTexture_) finishedTexture_ = std::make_shared<engine::Texture2D>(1, 1);
    // The saved order is checked against the grid now that it exists: a bad entry never counts twice.
    ProgressFiles::cleanColoringOrder(order_, rejectedOrderLines_, grid_, picture_.orderPath());
    rejectedOrderLines_.clear();
    colorRemaining_ = grid_.listColorRemaining;
    // The saved order is not subtracted here: replay takes its cells off the totals, entry by
    // entry.
    remaining_ = std::accumulate(colorRemaining_.begin(), colorRemaining_.end(), 0);
    finished_ = static_cast<int>(order_.size()) >= colourableCount();
    // Set before the signal, so a listener of gridBuilt finds the board ready to paint.
    built_ = true;
    gridBuilt.invoke();
}

Pixel* BoardModel::cell(int index) const {
    if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
    return cells_[index].get();
}

int BoardModel::cellIndexOf(const engine::GameObject& object) const {
    const Pixel* c = object.getComponent<Pixel>();
    // Compared by address: a cell of another board can have the same index.
    return c && cell(c->index()) == c ? c->index() : -1;
}

bool BoardModel::painted(int index) const {
    const Pixel* c = cell(index);
    return c && c->isColored();
}

int BoardModel::colourOf(int index) const {
    return index >= 0 && index < grid_.cellCount() ? grid_.colorIds[index] : -1;
}

engine::Color32 BoardModel::trueColourOf(int index) const {
    const Pixel* c = cell(index);
    return c ? c->color : engine::Color32{};
}

engine::Vector3 BoardModel::worldPositionOf(int index) const {
    const Pixel* c = cell(index);
    return c ? c->transform()->position() : engine::Vector3{};
}

bool BoardModel::paint(int index) {
    Pixel* c = cell(index);
    return c && paint(*c);
}

bool BoardModel::paint(Pixel& cell) {
    if (!built_ || cell.isColored() || of(cell) != this) return false;
    // The id indexes colorRemaining_ in count, so it is checked before the cell changes at all.
    if (cell.colorID < 0 || cell.colorID >= static_cast<int>(colorRemaining_.size())) return false;
    cell.setTrueColor();
    // Both marks come before count, because count may end the picture: finish saves only if the
    // revision has moved, and it clears strokePainted_ itself.
    strokePainted_ = true;
    markChanged();
    count(cell);
    return true;
}

void BoardModel::count(const Pixel& cell) {
    const int id = cell.colorID;
    colorRemaining_[id] -= 1;
    remaining_ -= 1;
    order_.push_back(cell.index());
    cellPainted.invoke(cell.index(), id, By::Player);
    if (colorRemaining_[id] == 0) {
        // Only a used-up selected colour moves the selection: a booster that uses up another colour
        // would otherwise walk the selection off the colour the player picked.
        const bool wasSelected = id == selected_;
        if (wasSelected) {
            // Positions start at 0 and colours at 1. If colour 3 of 4 is used up, position 2 is
            // passed; with colour 4 left the answer is position 3, so select gets 4.
            const int next = selectionAfter(coloursLeft(), id - 1);
            if (next >= 0) select(next + 1);
        }
        colourUsedUp.invoke(id, wasSelected);
    }
    if (remaining_ == 0) finish();
}

void BoardModel::finish() {
    finishedAt_ = engine::Time::unscaledTime();
    addPictureDone();
    finished_ = true;
    replaying_ = false;
    strokePainted_ = false;  // the stroke's cells are in the finish's save
    save();
    pictureFinished.invoke();
}

void BoardModel::replay(int p) {
    if (p < 0 || p >= static_cast<int>(order_.size())) return;
    Pixel* c = cell(order_[p]);
    if (!c) return;
    c->showTrueColor();
    const int id = c->colorID;
    if (id < 0 || id >= static_cast<int>(colorRemaining_.size())) return;
    // No order entry, no markChanged and no finish here: the cell is already in the order. After a
    // finish the totals are already 0, so a time-lapse takes them below it, hence the test with <=
    // 0 further down.
    colorRemaining_[id] -= 1;
    remaining_ -= 1;
    cellPainted.invoke(c->index(), id, By::Replay);
    // The replay removes used-up colours but never moves the selection.
    if (colorRemaining_[id] <= 0) colourUsedUp.invoke(id, false);
}

void BoardModel::setReplaying(bool replaying) {
    replaying_ = replaying;
}

void BoardModel::unpaintForReplay(bool whiteCellsVanish) {
    for (const auto& ref : cells_)
        if (Pixel* c = ref.get()) {
            c->setColorDefault();
            c->showNumber();
        }
    // Must follow the first loop, which gave the white cells a number too, as cells_ holds them as
    // well.
    for (const auto& ref : whiteCells_)
        if (Pixel* c = ref.get()) {
            if (whiteCellsVanish) c->setTransparentColor(0);
            c->hideNumber();
        }
}

std::vector<bool> BoardModel::coloursLeft() const {
    std::vector<bool> left;
    // Element 0 stands for colour 1; palette index 0 is left out.
    for (std::size_t k = 1; k < colorRemaining_.size(); ++k) left.push_back(colorRemaining_[k] > 0);
    return left;
}

// With present {yes, no, no} and p = 1 nothing is to the right, so the second walk starts at
// max(0, 0) = 0 and returns 0. With p = 0 and nothing to the right, q != p rejects 0 itself and
// the result is -1.
int BoardModel::selectionAfter(const std::vector<bool>& present, int p) {
    const int n = static_cast<int>(present.size());
    for (int q = p + 1; q < n; ++q)
        if (present[q]) return q;
    for (int q = std::max(p - 1, 0); q >= 0; --q)
        if (q != p && q < n && present[q]) return q;
    return -1;
}

void BoardModel::select(int colorID, bool reveal) {
    selected_ = colorID;
    // Picking a real colour while another is put aside drops the latter, so restorePutAside cannot
    // override the pick.
    if (colorID > 0) putAside_ = -1;
    showSelection(colorID);
    selectionChanged.invoke(colorID, reveal);
}

void BoardModel::putAside() {
    // A second call finds selected_ at -1 and keeps the colour put aside by the first.
    if (selected_ > 0) putAside_ = selected_;
    select(-1);
}

void BoardModel::restorePutAside() {
    const int aside = putAside_;
    putAside_ = -1;
    if (aside > 0 && selected_ == -1) selectNearest(aside);
}

void BoardModel::selectNearest(int colorID) {
    if (colorID > 0 && colorID < static_cast<int>(colorRemaining_.size()) && colorRemaining_[colorID] > 0) {
        select(colorID);
        return;
    }
    const int next = selectionAfter(coloursLeft(), colorID - 1);
    if (next >= 0) select(next + 1);
}

void BoardModel::selectNext(int step) {
    std::vector<int> left;
    for (std::size_t k = 1; k < colorRemaining_.size(); ++k)
        if (colorRemaining_[k] > 0) left.push_back(static_cast<int>(k));
    if (left.empty()) return;
    const int n = static_cast<int>(left.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (left[i] == selected_ || left[i] == putAside_) at = i;
    // Adding n before the second % keeps a step back in range: with three colours left, at = 0 and
    // step = -1 give (-1 + 3) % 3 = 2, the last. When the current colour is not among those left,
    // a forward step takes the first and any other the last.
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    select(left[next], true);
}

// Unpainted cells: the selected colour's grey, the others white, in the board's colours.
void BoardModel::showSelection(int colorID) {
    const CellLook* look = gameObject() ? gameObject()->getComponent<CellLook>() : nullptr;
    for (const auto& ref : cells_) {
        Pixel* c = ref.get();
        if (!c || c->isColored()) continue;
        if (!look)
            c->colorID == colorID ? c->setColorSelected() : c->setColorDefault();
        else if (c->colorID == colorID)
            c->setColorSelected(look->cellColours());
        else
            c->setColorDefault(look->cellColours());
    }
    selectionShown.invoke(colorID);
}

void BoardModel::endStroke() {
    // The finish clears the flag, so the touch that completes a picture does not save again as it
    // ends.
    if (!strokePainted_) return;
    strokePainted_ = false;
    save();
    PlayEvents::get().paintingSaved.invoke();
}

// The finish, opening and leaving, and the end of a stroke may come one after another with nothing
// new: what the last good save wrote is not written again.
void BoardModel::save() {
    // No grid (the picture file was missing or broken): nothing is written, so no progress is lost.
    if (!keepsProgress() || !built_ || revision_ == savedRevision_) return;
    // Copied before writing: if a listener of saved marks a change, revision_ moves past the copy
    // and the next save writes again.
    const int revision = revision_;
    // A write that failed leaves the state unsaved, so the next save tries again.
    if (saveProgress()) savedRevision_ = revision;
}

bool BoardModel::saveProgress() {
    engine::FileSystem::createDirectory(picture_.pathFolderColoredData);
    std::error_code failed;
    bool written = ProgressFiles::writeColoringOrder(picture_.orderPath(), order_, &failed);
    if (!written) engine::Log::error("Coloring order {} could not be written", picture_.orderPath());
    finishedTexture_ = createTexture();
    ++progressSaves_;
    // The image is tried even when the order failed, so written stands on the right of &&; the
    // result is true only if both succeeded.
    written = saveTextureToPNG(*finishedTexture_, &failed) && written;
    saved.invoke();
    if (failed) PlayEvents::get().saveFailed.invoke(failed);
    return written;
}

std::shared_ptr<engine::Texture2D> BoardModel::createTexture() const {
    std::vector<bool> colored(grid_.cellCount(), false);
    for (const auto& ref : cells_)
        if (const Pixel* c = ref.get(); c && c->index() >= 0 && c->index() < grid_.cellCount())
            colored[c->index()] = c->isColored();
    // The order counts too: while the restore replay runs, saved cells are not painted yet.
    for (int index : order_)
        if (index >= 0 && index < grid_.cellCount()) colored[index] = true;
    return ProgressFiles::createTexture(grid_, colored);
}

bool BoardModel::saveTextureToPNG(const engine::Texture2D& texture, std::error_code* error) const {
    const std::string path = picture_.progressImagePath();
    if (ProgressFiles::writeProgressImage(path, texture, error)) return true;
    engine::Log::error("Progress image {} could not be written", path);
    return false;
}

void BoardModel::addPictureDone() {
    // A board without a picture has no finished list to add to.
    if (picture_.empty()) return;
    picturesDone_ = ProgressFiles::addPictureDone(picture_.pathPictureProgress, picture_.pictureName);
}

}  // namespace hueworks
