#include "win/picture_texts.h"

namespace plat::win {

std::string withoutShortcutMarks(std::string_view cp1251) {
    std::string out;
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        if (cp1251[i] != '&') {
            out += cp1251[i];
        } else if (i + 1 < cp1251.size() && cp1251[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

double textWidth(std::string_view cp1251, int size) {
    return static_cast<double>(cp1251.size()) * size * 0.65;
}

double boldTextWidth(std::string_view cp1251, int size) {
    return textWidth(cp1251, size) * 1.1;
}

}  // namespace plat::win
