/*
 * Turns script text into command lines: load fetches the text, parse cuts it into lines, and
 * splitWords cuts a line into words and notes where each starts. Those offsets index the raw text
 * stored with the line, which lets restFrom return the original spacing and quotes. Parsing stops
 * at the first open quote, with the earlier lines already in the output.
 */
#include "host/driver/Script.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace hueworks::host {
namespace {

// The carriage return counts as a space, so files with CRLF line ends parse the same as LF ones.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

struct Word {
    std::string text;
    std::size_t offset;
};

// Splits one line; false when a quote is left open.
bool splitWords(std::string_view line, std::vector<Word>& words, std::size_t& end) {
    std::size_t i = 0;
    end = line.size();
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i >= line.size()) return true;
        // Tested only where a word starts, so a#b stays one word.
        if (line[i] == '#') {
            end = i;
            return true;
        }
        // The offset is that of the opening quote if there is one. A bare "" still makes a word,
        // an empty one.
        Word w{{}, i};
        while (i < line.size() && !isSpace(line[i])) {
            // Quotes may open and close inside a word: ab"c d"e gives the single word abc de.
            if (line[i] != '"') {
                w.text += line[i++];
                continue;
            }
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Skips the backslash and takes the next character literally, so \" does not close
                // the quote and \n gives a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                w.text += line[i++];
            }
            if (i >= line.size()) return false;
            ++i;  // closing quote
        }
        words.push_back(std::move(w));
    }
}

}  // namespace

std::string ScriptLine::restFrom(std::size_t i) const {
    if (i >= offsets.size()) return {};
    if (i + 1 == offsets.size()) return args[i];  // a single word, already unquoted
    // With two or more words left, the text is returned as written: for "a b" c, restFrom(0) keeps
    // the quotes.
    std::string rest = raw.substr(offsets[i]);
    while (!rest.empty() && isSpace(rest.back())) rest.pop_back();
    return rest;
}

bool Script::parse(std::string name, std::string_view text, Script& out, std::string* error) {
    out.name = std::move(name);
    out.lines.clear();
    int number = 0;
    std::size_t pos = 0;
    // The <= lets a last line without a newline through, and setting pos to size + 1 ends the
    // loop. A text that ends in a newline gives one more, empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Blank and comment lines count too, so the numbers match those in an editor.
        ++number;
        std::vector<Word> words;
        std::size_t end = 0;
        if (!splitWords(line, words, end)) {
            if (error) *error = out.name + ":" + std::to_string(number) + ": unterminated quote";
            return false;
        }
        if (words.empty()) continue;
        ScriptLine sl;
        sl.number = number;
        sl.raw = std::string(line.substr(0, end));
        sl.command = words.front().text;
        for (std::size_t k = 1; k < words.size(); ++k) {
            sl.args.push_back(words[k].text);
            sl.offsets.push_back(words[k].offset);
        }
        out.lines.push_back(std::move(sl));
    }
    return true;
}

std::optional<Script> Script::load(const std::string& path, std::string* error, bool* unreadable) {
    if (unreadable) *unreadable = false;
    std::string text;
    std::string name = path;
    if (path == "-") {
        name = "<stdin>";
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(path, std::ios::binary);
        // Only this failure sets *unreadable; a parse error leaves it false, so the caller can
        // tell the two apart.
        if (!in) {
            if (error) *error = "cannot read script '" + path + "'";
            if (unreadable) *unreadable = true;
            return std::nullopt;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    Script script;
    if (!parse(name, text, script, error)) return std::nullopt;
    return script;
}

}  // namespace hueworks::host
