/*
 * Maps a flat byte record to dialog controls through a list of fields, each holding a size and a
 * pair of set and get functions. addControl and addAll choose the fields from the control kinds;
 * fill and read then walk the list in the same order, so the order of adding fixes the record's
 * layout.
 */
#include "win/transfer.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "win/control.h"
#include "win/queue.h"

namespace plat::win {

TransferField Transfer::checkField(int id) {
    TransferField f;
    f.id = id;
    f.size = 4;
    f.set = [](HWND c, const unsigned char* in) {
        // The top byte is widened to unsigned first, because shifting a promoted int by 24 could
        // reach the sign bit.
        std::uint32_t v = in[0] | (in[1] << 8) | (in[2] << 16) | (std::uint32_t{in[3]} << 24);
        SendMessage(c, BM_SETCHECK, v, 0);
    };
    f.get = [](HWND c, unsigned char* out) {
        auto v = static_cast<std::uint32_t>(SendMessage(c, BM_GETCHECK, 0, 0));
        for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
    };
    return f;
}

// With a limit of 5 the field takes 6 bytes, so reading back "abcdefg" stores "abcde" and a zero.
TransferField Transfer::editField(int id, int limitChars) {
    TransferField f;
    f.id = id;
    f.size = static_cast<std::size_t>(limitChars) + 1;
    std::size_t size = f.size;
    f.set = [size](HWND c, const unsigned char* in) {
        const char* p = reinterpret_cast<const char*>(in);
        // strnlen stops at the limit, so a field without a terminator does not run into the next
        // one.
        SetWindowText(c, std::string(p, strnlen(p, size - 1)));
    };
    f.get = [size](HWND c, unsigned char* out) {
        std::string t = GetWindowText(c);
        std::memset(out, 0, size);
        std::memcpy(out, t.data(), std::min(t.size(), size - 1));
    };
    return f;
}

void Transfer::addControl(HWND dialog, int id) {
    Control* c = controlOf(GetDlgItem(dialog, id));
    if (!c) throw std::invalid_argument("transfer: no control " + std::to_string(id));
    switch (c->kind()) {
        case ControlKind::Radio:
        case ControlKind::Check:
            add(checkField(id));
            return;
        case ControlKind::Edit:
            if (c->limit() <= 0)
                throw std::invalid_argument("transfer: edit " + std::to_string(id) +
                                            " has no limit");
            add(editField(id, c->limit()));
            return;
        default:
            throw std::invalid_argument("transfer: control " + std::to_string(id) + " has no data");
    }
}

// An edit without a limit throws from the last pass, when the fields of the radios and check boxes
// are already added.
void Transfer::addAll(HWND dialog) {
    auto children = GetChildren(dialog);
    for (HWND h : children)
        if (Control* c = controlOf(h); c && c->kind() == ControlKind::Radio)
            addControl(dialog, GetDlgCtrlID(h));
    for (HWND h : children)
        if (Control* c = controlOf(h); c && c->kind() == ControlKind::Check)
            addControl(dialog, GetDlgCtrlID(h));
    for (HWND h : children)
        if (Control* c = controlOf(h); c && c->kind() == ControlKind::Edit)
            addControl(dialog, GetDlgCtrlID(h));
}

std::size_t Transfer::size() const {
    std::size_t n = 0;
    for (const auto& f : fields_) n += f.size;
    return n;
}

void Transfer::fill(HWND dialog, const void* record) const {
    auto* p = static_cast<const unsigned char*>(record);
    for (const auto& f : fields_) {
        if (HWND c = GetDlgItem(dialog, f.id)) f.set(c, p);
        // The offset moves on even when the control is missing, which keeps the later fields
        // aligned.
        p += f.size;
    }
}

void Transfer::read(HWND dialog, void* record) const {
    auto* p = static_cast<unsigned char*>(record);
    for (const auto& f : fields_) {
        // A missing control leaves its bytes in the record as they were.
        if (HWND c = GetDlgItem(dialog, f.id)) f.get(c, p);
        p += f.size;
    }
}

}  // namespace plat::win
