#include "game/board/Importer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/board/BoardModel.h"
#include "game/board/Pixel.h"
#include "game/storage/PictureFile.h"
#include "game/theme/BoardLook.h"
#include "game/theme/Theme.h"

namespace hueworks {

namespace {
const std::vector<engine::Ref<Pixel>> kNoCells;
}  // namespace

BoardModel* Importer::model() {
    if (!board && picture) board = picture->getComponent<BoardModel>();
    return board.get();
}

const std::vector<engine::Ref<Pixel>>& Importer::listPixel() const {
    return board && board->built() ? board->cells() : cells_;
}

const std::vector<engine::Ref<Pixel>>& Importer::listPixelWhite() const {
    return board && board->built() ? board->whiteCells() : whiteCells_;
}

const PixelGrid& Importer::grid() const {
    return board && board->built() ? board->grid() : grid_;
}

bool Importer::loadSourceTexture() {
    if (builtInPicture.empty()) {
        const CurrentPicture* chosen = model() ? &board->picture() : nullptr;
        const std::string path = chosen && !chosen->empty() ? chosen->picturePath() : std::string();
        std::string why = "No picture was chosen.";
        auto texture = path.empty() ? nullptr : PictureFile::load(path, chosen->pictureName, &why);
        if (!texture) {
            engine::Log::error("Importer: the picture '{}' cannot be played ({}); no grid is built", path,
                               why);
            showProblem(why);
            return false;
        }
        sourceTexture = texture;
        return true;
    }
    sourceTexture = engine::Resources::loadTexture(builtInPicture);
    if (!sourceTexture) engine::Log::error("Importer: the built-in picture {} is missing", builtInPicture);
    return sourceTexture != nullptr;
}

void Importer::showProblem(const std::string& why) {
    if (!problemText) return;
    problemText->setText("This picture cannot be opened.\n" + why + "\n\nGo back to choose another one.");
    // The text sits on a card (its parent) when the scene gives it one.
    engine::Transform* card = problemText->transform()->parent();
    (card ? card->gameObject() : problemText->gameObject())->setActive(true);
}

void Importer::start() {
    if (!loadSourceTexture()) return;
    getPixel();
}

void Importer::getPixel() {
    grid_ = PixelGrid::fromTexturePixels(sourceTexture->getPixels32(), sourceTexture->width(),
                                         sourceTexture->height());
    if (grid_.cellCount() == 0) return;
    listColor = grid_.listColor;
    cells_.reserve(grid_.cellCount());
    // The board's view first, so the cells made below report to it (and draw through it when small).
    if (picture) {
        if (auto* view = picture->getComponent<CellView>()) view->prepare(grid_.width, grid_.height);
        if (const auto* look = picture->getComponent<CellLook>()) {
            numberLine_ = look->cellNumberLine();
            colours_ = &look->cellColours();
        }
    }
    if (!colours_) colours_ = &Theme::day().board;
    auto& prefabs = engine::Engine::current().prefabs();
    if (!prefabs.has(pixel))
        prefabs.add(pixel, [](engine::Transform* parent) { return Pixel::buildTemplate(parent); });
    for (index = 0; index < grid_.cellCount(); ++index) {
        // A big picture takes seconds: a quit (SIGTERM, the window's close) stops it, and nothing is saved.
        if (index % 4096 == 0 && engine::Application::quitPending()) {
            engine::Log::info("Importer: quitting; the picture is left unbuilt");
            grid_ = PixelGrid();
            listColor.clear();
            return;
        }
        const int k = grid_.colorIds[index];
        addListPixel(grid_.listColor[k], index, k);
    }
    invoke(Pixel::kColliderOffDelay, [this] {
        for (const auto& white : listPixelWhite())
            if (white) white->disableBoxCollider();
    });
    if (BoardModel* b = model()) b->build(std::move(grid_), std::move(cells_), std::move(whiteCells_));
}

void Importer::addListPixel(engine::Color32 roundedColor, int i, int k) {
    const int w = sourceTexture->width(), h = sourceTexture->height();
    y = i / w;
    x = i % w;
    // Made under the grid root at its world position: the same as parenting it afterwards keeping that
    // position.
    engine::GameObject* cell = engine::instantiate(pixel, PixelGrid::cellPosition(i, w, h),
                                                   picture ? picture->transform() : nullptr);
    auto* p = cell ? cell->getComponent<Pixel>() : nullptr;
    if (!p) return;
    p->setIndex(i);   // first: the look changes below are reported by index
    p->setNumber(k);  // before the fill: white cells (palette index 0) take the board's white
    p->setColorDefault(*colours_);
    cell->setName(cell->name() + std::to_string(i));
    p->color = roundedColor;
    if (numberLine_ != BoardLook::kNumberLine) p->setNumberLine(numberLine_);
    if (k == 0) {
        p->setWhite();
        p->setInactiveLook();  // the 5-second collider switch-off runs once for all white cells
        whiteCells_.push_back(p);
    }
    cells_.push_back(p);
}

}  // namespace hueworks
