// The system line styles and the text-style record.
#include <algorithm>
#include <cstring>

#include "host/model.h"
#include "text/text.h"

namespace plat::host {

const std::vector<LineStyle>& systemLineStyles() {
    // Weights and dash patterns follow the usual drafting practice for a main line of 0.5 mm:
    // thin lines a half of it, thickened ones twice; dashes 4 mm with 1.5 mm gaps, axial lines
    // 12 mm strokes with a 1 mm dot between 3 mm gaps.
    static const std::vector<LineStyle> styles = [] {
        const std::vector<double> dashed{4, 1.5};
        const std::vector<double> axial{12, 3, 1, 3};
        const std::vector<double> twoDots{12, 3, 1, 3, 1, 3};
        std::vector<LineStyle> s(12);
        s[0] = {"", 0.25, {}, 0, false};
        s[1] = {text::cp("Основная"), 0.5, {}, 0, false};
        s[2] = {text::cp("Тонкая"), 0.25, {}, 0, false};
        s[3] = {text::cp("Осевая"), 0.25, axial, 0, false};
        s[4] = {text::cp("Штриховая"), 0.25, dashed, 0, false};
        s[5] = {text::cp("Волнистая линия"), 0.25, {}, 0, true};
        s[6] = {text::cp("Вспомогательная"), 0.18, {}, 0, false};
        s[7] = {text::cp("Утолщенная"), 1.0, {}, 0, false};
        s[8] = {text::cp("Штрих-пунктир с 2 точками"), 0.25, twoDots, 0, false};
        s[9] = {text::cp("Штриховая толстая"), 0.5, dashed, 0, false};
        s[10] = {text::cp("Осевая толстая"), 0.5, axial, 0, false};
        s[11] = {text::cp("Тонкая, включаемая в штриховку"), 0.25, {}, 0, false};
        return s;
    }();
    return styles;
}

namespace {

double readF64(const std::array<std::uint8_t, TextStyle::kSize>& r, std::size_t at) {
    double v;
    std::memcpy(&v, r.data() + at, sizeof v);
    return v;
}

void writeF64(std::array<std::uint8_t, TextStyle::kSize>& r, std::size_t at, double v) {
    std::memcpy(r.data() + at, &v, sizeof v);
}

constexpr std::size_t kHeightAt = 128, kNarrowingAt = 136, kFontAt = 152, kFontSize = 128;

}  // namespace

double TextStyle::height() const {
    return readF64(record, kHeightAt);
}
double TextStyle::narrowing() const {
    return readF64(record, kNarrowingAt);
}
void TextStyle::setHeight(double h) {
    writeF64(record, kHeightAt, h);
}
void TextStyle::setNarrowing(double n) {
    writeF64(record, kNarrowingAt, n);
}

std::string TextStyle::fontName() const {
    const char* p = reinterpret_cast<const char*>(record.data() + kFontAt);
    return std::string(p, strnlen(p, kFontSize));
}

void TextStyle::setFontName(std::string_view name) {
    std::fill_n(record.begin() + kFontAt, kFontSize, 0);
    std::memcpy(record.data() + kFontAt, name.data(), std::min(name.size(), kFontSize - 1));
}

}  // namespace plat::host
