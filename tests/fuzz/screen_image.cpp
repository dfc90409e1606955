// Fuzz target: the reader of screen images, the file through which a
// program hands its screen to the child it starts (KELMAR_HANDOFF).
//
// Half of the inputs are taken as a whole file, which the checksum refuses
// nearly always; the others patch a good image (pairs of a two-byte offset
// and a byte) and get a correct checksum, so the reader's range checks are
// what decides. An image the reader takes must be written back exactly as
// it was read, and the screen must go on working.
#include <cstdint>
#include <string>

#include "console/screen.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kChecksumSize = 4;

// The FNV-1a sum the image ends with, little-endian.
void sealImage(std::string& image) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i + kChecksumSize < image.size(); ++i) {
        h ^= static_cast<std::uint8_t>(image[i]);
        h *= 16777619u;
    }
    for (std::size_t i = 0; i < kChecksumSize; ++i)
        image[image.size() - kChecksumSize + i] = static_cast<char>((h >> (8 * i)) & 0xFF);
}

std::string goodImage() {
    console::Screen s;
    s.window(3, 4, 60, 20);
    s.textColor(14);
    s.textBackground(1);
    s.write("KELMAR-Q \xE9t\xE9");
    s.putGlyph(201);
    return s.serialize();
}

std::string patchedImage(const std::uint8_t* data, std::size_t size) {
    static const std::string good = goodImage();
    std::string image = good;
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        const std::size_t offset = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % image.size();
        image[offset] = static_cast<char>(data[i + 2]);
    }
    sealImage(image);
    return image;
}

void checkTaken(const console::Screen& screen, const std::string& image) {
    if (screen.serialize() != image) fuzz::fault("an image taken is not written back as it was");
    console::Screen copy = screen;
    copy.write("\r\n\t\x01\xFFtexte apr\xE8s l'image");
    copy.clrEol();
    if (!fuzz::isValidUtf8(copy.textDump())) fuzz::fault("the screen dump is not valid UTF-8");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string image = (data[0] & 1) != 0
                                  ? patchedImage(data + 1, size - 1)
                                  : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    console::Screen screen;
    screen.write("avant");
    const console::Screen before = screen;
    if (screen.deserialize(image)) {
        checkTaken(screen, image);
    } else if (screen.serialize() != before.serialize()) {
        fuzz::fault("an image refused changed the screen");
    }
    return 0;
}
