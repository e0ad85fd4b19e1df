/*
 * Walks one index over the text, cutting it into words and quoted texts and resolving backslash
 * escapes on the way. A single helper handles each escape for both entry points: it appends the
 * character and returns the index to go on from, so a quoted text and the rest of a line know the
 * same escapes. Errors carry no place; the caller adds it.
 */
#include "line_tokens.h"

#include <stdexcept>

namespace rescomp {

namespace {
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// One escape at text[i] == '\\'; appends its character and answers the index after it.
std::size_t escape(std::string_view text, std::size_t i, std::string& out) {
    if (i + 1 >= text.size()) throw std::invalid_argument("a backslash ends the text");
    switch (text[i + 1]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            throw std::invalid_argument(std::string("unknown escape \\") + text[i + 1] +
                                        " (use \\n, \\t, \\\" or \\\\)");
    }
    return i + 2;
}
}  // namespace

std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\\')
            i = escape(text, i, out);
        else
            out += text[i++];
    }
    return out;
}

std::vector<Token> splitLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i >= line.size()) break;
        Token t;
        // A quote opens a text only at the start of a word: in a"b it is an ordinary character,
        // and backslashes in bare words stay as they are.
        if (line[i] == '"') {
            // Set even for "", so an empty quoted text still gives a token.
            t.quoted = true;
            ++i;
            while (true) {
                if (i >= line.size()) throw std::invalid_argument("the closing quote is missing");
                if (line[i] == '"') break;
                if (line[i] == '\\')
                    i = escape(line, i, t.text);
                else
                    t.text += line[i++];
            }
            ++i;
            if (i < line.size() && !blank(line[i]))
                throw std::invalid_argument("a blank must follow the closing quote");
        } else {
            while (i < line.size() && !blank(line[i])) t.text += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

}  // namespace rescomp
