#pragma once
// A popup window reached through SingletonTemplate<T>::INSTANCE(): Show() opens it with named values,
// Close() animates it away and destroys it. Derived popups read their inputs with GetData() in the
// PopupShowBegin/PopupShowComplete hooks.
#include <any>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/PopupAdvancedConfig.h"
#include "framework/SingletonTemplate.h"

namespace TamberCommon {

class PopupBody {
public:
    PopupAdvancedConfig advancedConfig;
    engine::Ref<engine::GameObject> body;  // the scaled panel; without it nothing animates
    bool closing = false;
    std::map<std::string, std::any> dataDic;
    engine::Tween tweenerClose;

    // Throws std::invalid_argument on a repeated key, like a dictionary refusing it.
    void storeData(std::initializer_list<std::pair<std::string, std::any>> datas);
    template <typename R>
    R GetData(const std::string& key, R def) const {
        auto it = dataDic.find(key);
        if (it == dataDic.end()) return def;
        if (!it->second.has_value()) return R{};
        if (const R* v = std::any_cast<R>(&it->second)) return *v;
        throw std::bad_any_cast();  // a value of another type is the caller's error
    }

protected:
    // The shared open/close steps; `self` is the popup's own component.
    void showSteps(engine::Behaviour& self, const std::function<void()>& showBegin,
                   const std::function<void()>& showComplete);
    void closeSteps(engine::Behaviour& self);
};

template <typename T>
class BasePopup : public SingletonTemplate<T>, public PopupBody {
public:
    virtual void Show(std::initializer_list<std::pair<std::string, std::any>> datas = {}) {
        storeData(datas);
        showSteps(
            *this, [this] { PopupShowBegin(); }, [this] { PopupShowComplete(); });
    }
    virtual void Close() { closeSteps(*this); }

protected:
    virtual void PopupShowBegin() {}
    virtual void PopupShowComplete() {}
};

}  // namespace TamberCommon
