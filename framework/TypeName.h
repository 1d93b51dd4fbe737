#pragma once
// The C++ spelling of a type's name: full ("hueworks::LevelPopup") and simple ("LevelPopup").
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace TamberCommon {

template <typename T>
std::string fullTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
}

template <typename T>
std::string simpleTypeName() {
    std::string full = fullTypeName<T>();
    // Cut at the last "::" outside template brackets.
    int depth = 0;
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            cut = i + 2;
    }
    return cut == std::string::npos ? full : full.substr(cut);
}

}  // namespace TamberCommon
