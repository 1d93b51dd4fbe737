#pragma once
// Pre-built copies of object templates, handed out and taken back by (group id, object id).
// A pool grows by one copy whenever every copy is in use; pools never shrink.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/PoolObject.h"

namespace engine {
class GameObject;
}

namespace TamberCommon {

class PoolManager : public engine::Behaviour {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    using Dictionary = std::map<int, std::map<int, ObjectList>>;

    static inline engine::Ref<PoolManager> INSTANCE;
    std::vector<PoolGroup> listPoolGroup;
    Dictionary allListObject;          // idle copies
    Dictionary allListObjectActivate;  // copies handed out

    engine::GameObject* Activate(int groupId, int id);
    void Deactivate(int groupId, int id, engine::GameObject* ob);
    engine::GameObject* MakeNewObject(int groupId, int id, const std::string& ob);
    static void AddObjectToDictionary(int groupId, int id, engine::GameObject* ob, Dictionary& dic);
    static std::map<int, ObjectList>& GetOrMakeDicObFromDictionary(int key, Dictionary& dic);
    static ObjectList& GetOrMakeListObFromDictionary(int key, std::map<int, ObjectList>& dic);

protected:
    void awake() override;
    void start() override;

private:
    const PoolObject* findTemplate(int groupId, int id) const;
};

}  // namespace TamberCommon
