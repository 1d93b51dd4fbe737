#include "game/Importer.h"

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
#include "game/BoardLook.h"
#include "game/BoardTheme.h"
#include "game/ColorsBoard.h"
#include "game/GridTexture.h"
#include "game/Pixel.h"
#include "game/Player.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureFile.h"

namespace hueworks {

std::string Importer::currentPicturePath() {
    if (!GameManager::instance) return {};
    return GameManager::instance->pathPictureDefault + "/" + GameManager::instance->pictureName + ".png";
}

bool Importer::loadSourceTexture() {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    if (scene && scene->name() == "GameScene") {
        const std::string path = currentPicturePath();
        std::string why = "No picture was chosen.";
        auto texture =
            path.empty() ? nullptr : PictureFile::load(path, GameManager::instance->pictureName, &why);
        if (!texture) {
            engine::Log::error("Importer: the picture '{}' cannot be played ({}); no grid is built", path,
                               why);
            showProblem(why);
            return false;
        }
        sourceTexture = texture;
        return true;
    }
    sourceTexture = engine::Resources::loadTexture("Tutorial/1_1");
    if (!sourceTexture) engine::Log::error("Importer: the built-in picture Tutorial/1_1 is missing");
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
    if (colorsBoard) colorsBoard->getList();
}

void Importer::getPixel() {
    grid_ = PixelGrid::fromTexturePixels(sourceTexture->getPixels32(), sourceTexture->width(),
                                         sourceTexture->height());
    if (grid_.cellCount() == 0) return;
    listColor = grid_.listColor;
    listPixel.reserve(grid_.cellCount());
    // The grid's view first, so the cells made below report to it (and draw through it when small).
    if (picture) {
        auto* view = picture->getComponent<GridTexture>();
        if (!view) view = picture->addComponent<GridTexture>();
        if (player) {
            view->veil = player->veilPreview;
            view->plainVeil = player->bg_zoom;
        }
        view->setUp(grid_.width, grid_.height);
        auto* look = picture->getComponent<BoardTheme>();
        if (!look) look = picture->addComponent<BoardTheme>();
        look->player = player;
        numberLine_ = BoardLook::numberLine(look->numberSize());
        colours_ = &look->colours();
    }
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
        for (const auto& white : listPixelWhite)
            if (white) white->disableBoxCollider();
    });
    // The picture texture: the pixels in cell order; the controller uses its size only.
    auto pictureTexture = std::make_shared<engine::Texture2D>(grid_.width, grid_.height);
    std::vector<engine::Color32> reversed(sourceTexture->getPixels32().rbegin(),
                                          sourceTexture->getPixels32().rend());
    pictureTexture->setPixels32(reversed);
    if (player) {
        player->listPixelColor = grid_.listPixelColor;
        player->listColorRemaining = grid_.listColorRemaining;
        player->setUp(pictureTexture);
        if (mainCamera) player->changeAlphaBGZoom(mainCamera->orthographicSize() / player->viewScale());
    }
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
        p->isColored = true;
        p->setInactiveLook();  // the 5-second collider switch-off runs once for all white cells
        listPixelWhite.push_back(p);
    }
    listPixel.push_back(p);
}

}  // namespace hueworks
