#include "microchips/mikros_model.h"

#include <algorithm>

namespace orvw2 {

namespace {

template <std::size_t N>
void cutField(char (&field)[N]) {
    field[N - 1] = 0;
}

}  // namespace

TDataOboznMikros EmptyOboznMikros() {
    TDataOboznMikros r;
    std::memset(&r, 0, sizeof r);
    return r;
}

std::int32_t CountLowerBoundaries(const MikrosRows& rows) {
    return static_cast<std::int32_t>(std::count_if(
        rows.begin(), rows.end(), [](const TMikros& r) { return r.kind == kRowLower; }));
}

MikrosBlockCheck ReadMikrosBlock(const void* data, std::size_t size) {
    MikrosBlockCheck out;
    if (!data || size < kOboznMikrosSize || (size - kOboznMikrosSize) % kMikrosRowSize != 0) {
        out.problem = "size";
        return out;
    }
    MikrosBlock block;
    std::memcpy(&block.record, data, kOboznMikrosSize);
    TDataOboznMikros& r = block.record;
    cutField(r.styleName);
    cutField(r.functionText);
    cutField(r.designation);
    cutField(r.fragmentName);
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::size_t rowCount = (size - kOboznMikrosSize) / kMikrosRowSize;
    for (std::size_t i = 0; i < rowCount; ++i) {
        TMikros row;
        std::memcpy(&row, bytes + kOboznMikrosSize + i * kMikrosRowSize, kMikrosRowSize);
        // The pin and label texts are read as strings by the drawing and the editor.
        cutField(row.inPin);
        cutField(row.inLabel);
        cutField(row.outPin);
        cutField(row.outLabel);
        block.rows.Add(row);
    }
    // A part holds at least its two boundary rows: no more parts than that can be stored, and a
    // part count beyond them would make the part lists without bound. A count below 1 and a
    // current part that is none of the parts are taken as they stand: no part is marked then,
    // and nothing is placed.
    const std::int32_t mostParts =
        static_cast<std::int32_t>(std::min<std::size_t>(rowCount, kMaxMikrosParts));
    // The record is packed: its number is read into a value before it is compared.
    const std::int32_t parts = r.partCount;
    if (parts > mostParts) {
        out.problem = "part count";
        return out;
    }
    out.block = std::move(block);
    return out;
}

std::string MikrosBlockBytes(const TDataOboznMikros& record, const MikrosRows& rows) {
    std::string bytes(reinterpret_cast<const char*>(&record), kOboznMikrosSize);
    for (const TMikros& row : rows)
        bytes.append(reinterpret_cast<const char*>(&row), kMikrosRowSize);
    return bytes;
}

}  // namespace orvw2
