/*
 * Names an owner-drawn item from its recorded drawing, using the first source that yields
 * anything.
 */
#include "win/owner_draw.h"

namespace plat::win {

std::string drawnName(const Surface& drawn, int item) {
    std::string name;
    for (const std::string& t : drawn.texts()) name += (name.empty() ? "" : " | ") + t;
    // Texts that are all empty strings also fall through to the pictures.
    if (!name.empty()) return name;
    for (int picture : drawn.pictures())
        name += (name.empty() ? "picture " : ", ") + std::to_string(picture);
    if (!name.empty()) return name;
    // One such shape is enough; other operations alone leave the name empty.
    for (const DrawnOp& op : drawn.ops())
        if (op.kind == DrawnOp::Kind::Line || op.kind == DrawnOp::Kind::Ellipse ||
            op.kind == DrawnOp::Kind::Rectangle)
            return "picture " + std::to_string(item);
    return {};
}

}  // namespace plat::win
