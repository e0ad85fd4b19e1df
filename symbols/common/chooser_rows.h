// Creator rows that several catalogues build alike (the automation catalogues, the plans).
#pragma once

#include <cstdint>

#include "common/creator_engine.h"

namespace orvw2 {

// A chooser row: the pressed button plus `offset` is the variant `draw` takes; the slide shows
// the first button's.
constexpr CreatorRow variantChooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                                    DrawFunction draw, std::int32_t offset, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = draw,
            .call = {.variant = offset, .variantFromRecord = true},
            .slide = {.variant = offset + 1},
            .hasSlide = true};
}

}  // namespace orvw2
