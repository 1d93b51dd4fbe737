#pragma once
// Pool configuration records: a template (prefab path) with its id and start amount, and a group.
#include <string>
#include <vector>

namespace TamberCommon {

struct PoolObject {
    int id = 0;
    std::string ob;  // prefab path of the template
    int amount = 0;
};

struct PoolGroup {
    std::string name;
    int id = 0;
    std::vector<PoolObject> listPoolObject;
};

}  // namespace TamberCommon
