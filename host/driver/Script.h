#pragma once
// A driver script: one command a line, words split on spaces, "double quotes" keep spaces (a backslash
// escapes the next character inside), a word starting with # outside quotes starts a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueworks::host {

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
    // The raw text from argument i to the end of the line; a single quoted word comes back unquoted.
    std::string restFrom(std::size_t i) const;

    std::string raw;                   // the line without its comment
    std::vector<std::size_t> offsets;  // where each argument starts in raw
};

struct Script {
    std::string name;  // the file as given, or "<stdin>"
    std::vector<ScriptLine> lines;

    // False and *error set when a quote is left open.
    static bool parse(std::string name, std::string_view text, Script& out, std::string* error);
    // Reads a file ("-" is stdin); nullopt and *error when it cannot be read (*unreadable set) or parsed.
    static std::optional<Script> load(const std::string& path, std::string* error,
                                      bool* unreadable = nullptr);
};

}  // namespace hueworks::host
