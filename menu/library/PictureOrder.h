#pragma once
// The library's picture order: the highest release group first, inside a group ascending numbers.
// A name "G_N..." gives a group key (G, digit runs filled to 2) and a number key (N, digit runs filled
// to 3); both sorts are stable and compare the keys as text.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace hueworks {

class PictureOrder {
public:
    // The text before the first "_", digit runs left-filled with "0" to at least 2 characters.
    static std::string groupKey(std::string_view name);
    // The text between the first and the second "_", digit runs left-filled to at least 3 characters.
    static std::string numberKey(std::string_view name);

    // Sorts items by the names nameOf gives them.
    template <typename T, typename NameOf>
    static void sort(std::vector<T>& items, NameOf nameOf) {
        if (items.empty()) return;
        std::stable_sort(items.begin(), items.end(),
                         [&](const T& a, const T& b) { return numberKey(nameOf(a)) < numberKey(nameOf(b)); });
        std::stable_sort(items.begin(), items.end(),
                         [&](const T& a, const T& b) { return groupKey(nameOf(a)) > groupKey(nameOf(b)); });
    }
    static void sortNames(std::vector<std::string>& names) {
        sort(names, [](const std::string& n) -> const std::string& { return n; });
    }
};

}  // namespace hueworks
