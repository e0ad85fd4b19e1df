#include "win/owl/tsplashwindow.h"

#include <cstring>

#include "fs/file_ops.h"

namespace plat::win {

namespace {

std::uint32_t le32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

constexpr std::size_t kFileHeader = 14;

}  // namespace

DibPicture readDibPicture(std::string_view b) {
    // The file header ("BM", size, offset of the pixels), then the bitmap's own header: the
    // old 12-byte core header with 16-bit sizes, or a 40-byte (or longer) info header.
    if (b.size() < kFileHeader + 12 || b[0] != 'B' || b[1] != 'M') return {};
    const std::uint32_t headerSize = le32(b, kFileHeader);
    const std::uint32_t bitsAt = le32(b, 10);
    std::int64_t w = 0, h = 0;
    int bitCount = 0;
    if (headerSize == 12) {
        w = le16(b, kFileHeader + 4);
        h = le16(b, kFileHeader + 6);
        bitCount = le16(b, kFileHeader + 10);
    } else if (headerSize >= 40 && b.size() >= kFileHeader + 40) {
        w = static_cast<std::int32_t>(le32(b, kFileHeader + 4));
        h = static_cast<std::int32_t>(le32(b, kFileHeader + 8));
        if (h < 0) h = -h;  // a top-down bitmap
        bitCount = le16(b, kFileHeader + 14);
    } else {
        return {};
    }
    if (w <= 0 || h <= 0 || w > 0x7FFF || h > 0x7FFF) return {};
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32)
        return {};
    // Uncompressed rows are padded to 4 bytes; a file shorter than its pixels is broken. (A
    // compressed bitmap's pixels are shorter than that; only their start is checked.)
    const std::uint32_t compression = headerSize >= 40 ? le32(b, kFileHeader + 16) : 0;
    const std::uint64_t row = ((static_cast<std::uint64_t>(w) * bitCount + 31) / 32) * 4;
    const std::uint64_t need = compression == 0 || compression == 3 ? row * h : 1;
    if (bitsAt < kFileHeader + headerSize || bitsAt > b.size() || b.size() - bitsAt < need)
        return {};
    return {static_cast<int>(w), static_cast<int>(h)};
}

TSplashWindow::TSplashWindow(std::string_view pictureFile, int width, int height, UINT style,
                             UINT timeOutMs, std::string_view title, TWindow* parent)
    : TWindow(parent, title),
      caption_(title),
      pictureFile_(pictureFile),
      width_(width),
      height_(height),
      style_(style),
      timeOut_(timeOutMs) {
    if (auto bytes = plat::fs::readFile(pictureFile_)) picture_ = readDibPicture(*bytes);
}

bool TSplashWindow::Create() {
    if (handle()) return true;
    CreateParams p;
    p.className = "OWL_Splash";
    p.text = caption_;
    p.style = WS_POPUP | WS_BORDER | WS_VISIBLE;
    p.owner = Parent ? Parent->GetHandle() : 0;
    // Shrinking to the picture keeps the picture's size when there is one.
    int w = width_, h = height_;
    if ((style_ & ShrinkToFit) && picture_.valid()) w = picture_.width, h = picture_.height;
    p.rect = {0, 0, w, h};
    p.proc = proc();
    if (!plat::win::CreateWindow(p)) return false;
    SetupWindow();
    if (timeOut_) SetTimer(kTimerId, timeOut_);
    return true;
}

void TSplashWindow::SetText(std::string_view text) {
    if (style_ & MakeStatic) text_ = text;
}

void TSplashWindow::EvTimer(std::uintptr_t id) {
    if (id != kTimerId) return TWindow::EvTimer(id);
    KillTimer(kTimerId);
    PostMessage(WM_CLOSE);
}

void TSplashWindow::EvLButtonDown() {
    if (style_ & CaptureMouse) PostMessage(WM_CLOSE);
}

bool TSplashWindow::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == WM_LBUTTONDOWN) {
        result = 0;
        EvLButtonDown();
        return true;
    }
    return TWindow::dispatchFramework(msg, wp, lp, result);
}

}  // namespace plat::win
