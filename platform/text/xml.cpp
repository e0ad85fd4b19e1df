/*
 * Copies a UTF-8 text byte by byte, replacing what XML markup would misread; bytes of multi-byte
 * characters pass through untouched.
 */
#include "text/xml.h"

namespace plat::text {

std::string xmlEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '\t':
            case '\n':
            case '\r':
                out += c;
                break;
            default:
                // Without the cast, bytes from 0x80 up would be negative where char is signed, and
                // each would turn into '?'.
                out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
    }
    return out;
}

}  // namespace plat::text
