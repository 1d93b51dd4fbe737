#pragma once
// Where a SingletonTemplate class builds its object from: a prefab path ("" = the class's simple
// name) and the sibling index it takes under its canvas. A class opts in with a static member
// `static constexpr TemplateAttribute templateAttribute{...};`.
#include <string_view>

namespace TamberCommon {

struct TemplateAttribute {
    std::string_view name;
    int siblingIndex = 0;
};

template <typename T>
concept HasTemplateAttribute = requires {
    { T::templateAttribute } -> std::convertible_to<TemplateAttribute>;
};

}  // namespace TamberCommon
