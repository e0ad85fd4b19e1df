// The splash picture reader on any bytes: a picture it takes has a size a bitmap can have, and
// a splash that shrinks to its picture, made on the bytes as its picture file, takes that size
// (the size it was given when the bytes are no picture).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_file.h"
#include "win/owl/tsplashwindow.h"
#include "win/reset.h"
#include "win/window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("orv.bmp");
    using plat::win::TSplashWindow;
    constexpr int kWidth = 300, kHeight = 250;
    const plat::win::DibPicture picture =
        plat::win::readDibPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    if (picture.valid() && (picture.width > 0x7FFF || picture.height > 0x7FFF)) std::abort();

    plat::win::resetModel();
    fuzzfile::writeInput(path, data, size);
    {
        TSplashWindow splash(path, kWidth, kHeight,
                             TSplashWindow::ShrinkToFit | TSplashWindow::MakeStatic, 0);
        if (splash.hasPicture() != picture.valid() || !splash.Create()) std::abort();
        const plat::win::Rect shown = plat::win::GetWindowRect(splash.GetHandle());
        if (shown.width() != (picture.valid() ? picture.width : kWidth) ||
            shown.height() != (picture.valid() ? picture.height : kHeight))
            std::abort();
    }
    plat::win::resetModel();
    return 0;
}
