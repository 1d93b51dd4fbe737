/*
 * Moves copies of templates between two tables of the same shape, one for idle copies and one for
 * those handed out. start fills the idle table from the configured groups, Activate takes a copy
 * out or builds one more, and Deactivate switches it off and files it as idle again. Callers must
 * give a copy back under the same pair of ids it was taken with.
 */
#include "framework/PoolManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"

namespace TamberCommon {

void PoolManager::awake() {
    engine::GameObject::dontDestroyOnLoad(gameObject());
    INSTANCE = this;
}

void PoolManager::start() {
    for (const PoolGroup& group : listPoolGroup)
        for (const PoolObject& object : group.listPoolObject)
            for (int i = 0; i < object.amount; ++i) MakeNewObject(group.id, object.id, object.ob);
}

// Returns the copy inactive and already filed as idle, which Activate has to undo when it wants
// the copy at once. If the template cannot be instantiated, nothing is filed.
engine::GameObject* PoolManager::MakeNewObject(int groupId, int id, const std::string& ob) {
    engine::GameObject* made = engine::instantiate(ob, {1000, 1000, 1000}, transform());
    if (!made) return nullptr;
    made->transform()->setRotation(0);
    AddObjectToDictionary(groupId, id, made, allListObject);
    made->setActive(false);
    return made;
}

// Ids with no entry in the idle table give null; the entry appears when the first copy for them is
// made.
engine::GameObject* PoolManager::Activate(int groupId, int id) {
    auto g = allListObject.find(groupId);
    if (g == allListObject.end()) return nullptr;
    auto l = g->second.find(id);
    if (l == g->second.end()) return nullptr;
    ObjectList& idle = l->second;
    std::erase_if(idle, [](const auto& r) { return !r; });  // copies destroyed by other code are gone
    for (std::size_t i = 0; i < idle.size(); ++i) {
        engine::GameObject* copy = idle[i].get();
        // A copy that other code switched on while idle is passed over and stays in the list.
        if (copy->activeSelf()) continue;
        copy->setActive(true);
        idle.erase(idle.begin() + static_cast<std::ptrdiff_t>(i));
        AddObjectToDictionary(groupId, id, copy, allListObjectActivate);
        return copy;
    }
    // With two copies, both handed out, a third call gets here and builds a third, which joins the
    // idle list once it is given back.
    const PoolObject* tmpl = findTemplate(groupId, id);
    if (!tmpl) return nullptr;
    engine::GameObject* copy = MakeNewObject(groupId, id, tmpl->ob);
    if (!copy) return nullptr;
    copy->setActive(true);
    // MakeNewObject has just filed this copy as idle; left there, it would sit in both tables.
    std::erase_if(allListObject[groupId][id], [&](const auto& r) { return r.get() == copy; });
    AddObjectToDictionary(groupId, id, copy, allListObjectActivate);
    return copy;
}

void PoolManager::Deactivate(int groupId, int id, engine::GameObject* ob) {
    auto g = allListObjectActivate.find(groupId);
    if (g == allListObjectActivate.end() || !ob) return;
    auto l = g->second.find(id);
    if (l == g->second.end()) return;
    ob->setActive(false);
    std::erase_if(l->second, [&](const auto& r) { return r.get() == ob; });
    AddObjectToDictionary(groupId, id, ob, allListObject);
}

void PoolManager::AddObjectToDictionary(int groupId, int id, engine::GameObject* ob, Dictionary& dic) {
    GetOrMakeListObFromDictionary(id, GetOrMakeDicObFromDictionary(groupId, dic)).push_back(ob);
}

// operator[] creates a missing entry, so the first copy for a new id needs no setup.
std::map<int, PoolManager::ObjectList>& PoolManager::GetOrMakeDicObFromDictionary(int key, Dictionary& dic) {
    return dic[key];
}

PoolManager::ObjectList& PoolManager::GetOrMakeListObFromDictionary(int key, std::map<int, ObjectList>& dic) {
    return dic[key];
}

const PoolObject* PoolManager::findTemplate(int groupId, int id) const {
    for (const PoolGroup& group : listPoolGroup)
        if (group.id == groupId) {
            for (const PoolObject& o : group.listPoolObject)
                if (o.id == id) return &o;
            return nullptr;  // only the first group with that id is searched
        }
    return nullptr;
}

}  // namespace TamberCommon
