#pragma once
// The record of one achievement row: created with the counter 0 and every level 0..maxLevel the first
// time the row starts, then loaded and handed to the row's screen component.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hueworks {

class Achievements;

class AchievementData : public engine::Behaviour {
public:
    std::vector<int> listData;
    engine::Ref<Achievements> achievements;

    // The row object's name without spaces: the achievement key and the record's file name.
    std::string key() const;
    std::string recordPath() const;
    void loadData();
    // False when the record could not be read (the row then shows as unavailable).
    bool loaded() const { return loaded_; }

    static std::string withoutSpaces(const std::string& s);

protected:
    void start() override { loadData(); }

private:
    bool loaded_ = false;
};

}  // namespace hueworks
