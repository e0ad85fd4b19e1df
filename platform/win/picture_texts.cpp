/*
 * Prepares text for drawing: one function strips a label's shortcut marks, the other measures a
 * text in the dialog face.
 */
#include "win/picture_texts.h"

#include "fonts/faces.h"

namespace plat::win {

std::string withoutShortcutMarks(std::string_view cp1251) {
    std::string out;
    for (std::size_t i = 0; i < cp1251.size(); ++i) {
        if (cp1251[i] != '&') {
            // "A&&B" gives "A&B"; a single mark vanishes, even at the end.
            out += cp1251[i];
        } else if (i + 1 < cp1251.size() && cp1251[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

double textWidth(std::string_view cp1251, int size) {
    return plat::fonts::Font({std::string(kDialogFace), 400, false, static_cast<double>(size)})
        .advance(cp1251);
}

}  // namespace plat::win
