#pragma once
// Position, rotation (degrees about z) and scale relative to a parent; owns the child objects in
// sibling order. World values are worked out from the locals up the chain when asked (nothing cached).
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PackedList.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 p);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s);

    Vector3 position() const;
    void setPosition(Vector3 world);
    float rotation() const;
    void setRotation(float degrees);
    Vector3 lossyScale() const;
    void translate(Vector3 delta) { setPosition(position() + delta); }

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return root_ ? nullptr : parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    // A direct child by name, or a "/" path of direct children.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform* ancestor) const;

    // The world matrix: x' = a·x + c·y + tx, y' = b·x + d·y + ty; z' = tz + sz·local z.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
        Vector2 apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
        Vector3 apply(Vector3 l) const {
            return {a * l.x + c * l.y + tx, b * l.x + d * l.y + ty, tz + sz * l.z};
        }
    };
    // For code that maps many points at once (each call walks up the parents).
    Affine worldAffine() const { return world(); }

protected:
    // RectTransform refreshes its layout when the parent or its own size changes.
    virtual void onParentChanged() {}
    // Layout groups re-arrange when children are added, removed or reordered.
    virtual void onChildrenReordered() {}
    void markWorldDirty();

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;
    friend class Engine;
    Affine world() const;
    Affine localAffine() const;
    void notifyChanged();
    void addListeners(int delta);
    static void tellParentChanged(GameObject* object);
    std::unique_ptr<GameObject> detach();  // take this transform's object out of its owner
    void linkParent(Transform* parent) {
        root_ = false;
        parent_ = parent;
    }
    void linkScene(Scene* scene) {
        root_ = true;
        rootScene_ = scene;
    }
    Scene* rootScene() const { return root_ ? rootScene_ : nullptr; }

    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    int listeners_ : 30 = 0;  // components in this subtree that asked for transform changes
    bool root_ : 1 = true;    // no parent: the link names the scene that holds the object
    // A child links to its parent; a root to its scene (null while it moves between owners).
    union {
        Transform* parent_;
        Scene* rootScene_ = nullptr;
    };
    PackedList<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
