// Driver commands for the home screen's library: show a category page, and check a picture tile's
// state tag and lock. Registered from registerGameCommands.
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "host/driver/Driver.h"
#include "menu/library/Library.h"
#include "menu/library/LibraryCategoriesControl.h"
#include "menu/library/PictureHolderBtn.h"

namespace hueworks::app {

using host::Driver;
using host::ScriptLine;

// Script checks on the library as it stands when a line runs: nothing is kept between lines, so
// each command looks the Library up again. A tile check narrows from library to page to tile, then
// compares what the tile shows with the words of the line. The lookups end the line through
// Driver::fail when nothing matches, so handlers use the returned references without null checks.
void registerMenuCommands(Driver& driver);

namespace {

Library& library() {
    auto* found = engine::findObjectOfType<Library>();
    if (!found) Driver::fail("no library in the loaded scenes");
    return *found;
}

LibraryCategoriesControl& page(const std::string& category) {
    // Empty slots in the list are skipped, and the first page with exactly this category wins.
    for (auto& p : library().libraryContentList)
        if (p && p->pathCategory == category) return *p;
    Driver::fail("the library has no page '" + category + "'");
}

PictureHolderBtn& tile(LibraryCategoriesControl& p, const std::string& name) {
    // Only direct children of the scroll content count, and those without a PictureHolderBtn are
    // passed over. A page with no scroll content fails like one lacking the tile.
    if (p.scrollContent)
        for (int i = 0; i < p.scrollContent->childCount(); ++i)
            if (auto* t = p.scrollContent->getChild(i)->gameObject()->getComponent<PictureHolderBtn>())
                if (t->buttonName == name) return *t;
    Driver::fail("page '" + p.pathCategory + "' has no tile '" + name + "'");
}

// The tag is told by sprite identity against the page's own three sprites, so an equal-looking
// sprite held in another object gives "other".
std::string tagOf(LibraryCategoriesControl& p, PictureHolderBtn& t) {
    engine::GameObject* tag = t.child(PictureHolderBtn::TagChild);
    if (!tag || !tag->activeSelf()) return "none";
    auto* image = tag->getComponent<engine::Image>();
    const auto* sprite = image ? image->sprite().get() : nullptr;
    // Without the null test, a tag with no sprite would match a page sprite that is unset.
    if (sprite && sprite == p.tagDone.get()) return "done";
    if (sprite && sprite == p.tagInProgress.get()) return "started";
    if (sprite && sprite == p.tagEpic.get()) return "epic";
    return "other";
}

}  // namespace

void registerMenuCommands(Driver& driver) {
    driver.registerCommand("show-category", "CATEGORY", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        if (!library().showCategory(l.args[0])) Driver::fail("the library has no page '" + l.args[0] + "'");
    });
    driver.registerCommand("expect-tile", "CATEGORY PICTURE done|started|epic|none [locked|unlocked]",
                           [](Driver& d, const ScriptLine& l) {
                               d.expectArgs(l, 3, 4);
                               LibraryCategoriesControl& p = page(l.args[0]);
                               PictureHolderBtn& t = tile(p, l.args[1]);
                               const std::string tag = tagOf(p, t);
                               if (tag != l.args[2])
                                   Driver::fail("tile " + l.args[0] + "/" + l.args[1] + " shows tag " + tag +
                                                ", expected " + l.args[2]);
                               // With three arguments the lock state is not checked at all.
                               if (l.args.size() < 4) return;
                               const std::string lock = t.isLocked ? "locked" : "unlocked";
                               if (lock != l.args[3])
                                   Driver::fail("tile " + l.args[0] + "/" + l.args[1] + " is " + lock);
                           });
}

}  // namespace hueworks::app
