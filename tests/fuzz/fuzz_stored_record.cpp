// A placed symbol's stored record on any bytes, through the element dispatcher as the host
// hands it over: redrawn (mode 2) or edited (mode 3, the person pressing OK once in every
// dialog, then Cancel). Every family's creator draws the values it is given as they stand and
// refuses with the error state only a record that would be unsafe to draw (another size, a text
// without its zero, an index past a table, a count without bound): nothing is ever read out of
// bounds, and no drawing runs without end.
//
// The input: two bytes choosing the element among all known ids, one byte whose lowest bit
// chooses the edit, four bytes of the stored flags word, then the record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dispatch/element_ids.h"
#include "fuzz_library.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHead = 7;
    if (size < kHead || size > kHead + 65536) return 0;
    fuzzlib::useShippedData();
    fuzzlib::freshLibrary(fuzzlib::patientPerson());

    const int index = (data[0] | data[1] << 8) % orvw2::kElementCount;
    const auto id = static_cast<std::uint32_t>(orvw2::elementIdAt(index));
    const std::uint32_t mode = (data[2] & 1) ? orvw::kModeEdit : orvw::kModeRedraw;
    std::uint32_t flags;
    std::memcpy(&flags, data + 3, sizeof flags);
    const std::vector<std::uint8_t> record(data + kHead, data + size);

    if (lbNewDocument(1, "") == 0) return 0;
    Macro(1);
    LineSeg(0, 0, 1, 1, 1);
    const std::uint32_t macro = EndObj();
    if (macro == 0 ||
        !GR_SaveDataOrvwObjGR(macro, id, flags, record.empty() ? nullptr : record.data(),
                              static_cast<std::uint32_t>(record.size())))
        return 0;
    {
        orvw::COrvwObjGR obj;
        if (obj.ReadBlock(macro)) {
            obj.m_id = id;
            obj.m_mode = mode;
            obj.Pass(mode);
        }
    }
    plat::user::setCurrent(nullptr);
    return 0;
}
