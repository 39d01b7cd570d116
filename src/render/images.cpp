// Picture files to RGBA: DDS by our reader, BMP, PNG, JPEG and TGA through
// SDL2_image, and the bit-mask BMPs it refuses by our own reader. The format is
// chosen here from the file's magic (TGA, which has none, from a header that
// passes its checks), and the size from the header is checked before any
// decoder runs, so no other format is ever tried and a hostile header never
// makes a decoder allocate a huge picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "render/images.h"

namespace {

enum PictureFormat : int { NotAPicture, BmpPicture, PngPicture, JpegPicture, TgaPicture };

uint32_t Little16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Little32(const uint8_t* p) { return Little16(p) | Little16(p + 2) << 16; }
uint32_t Big16(const uint8_t* p) { return uint32_t(p[0]) << 8 | uint32_t(p[1]); }
uint32_t Big32(const uint8_t* p) { return Big16(p) << 16 | Big16(p + 2); }

int SideFits(int64_t side) { return side > 0 && side <= MaxImageSide; }

// The 40-byte and later headers hold 32-bit sizes (a negative height is a
// top-down picture), the 12-byte OS/2 one 16-bit sizes.
int BmpSizeFits(const uint8_t* bytes, size_t size) {
    if (size < 26) return 0;
    uint32_t headerSize = Little32(bytes + 14);
    if (headerSize == 12) return SideFits(Little16(bytes + 18)) && SideFits(Little16(bytes + 20));
    if (headerSize < 40) return 0;
    int64_t height = int32_t(Little32(bytes + 22));
    return SideFits(int32_t(Little32(bytes + 18))) && SideFits(height < 0 ? -height : height);
}

// IHDR is always the first chunk.
int PngSizeFits(const uint8_t* bytes, size_t size) {
    if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return 0;
    return SideFits(Big32(bytes + 16)) && SideFits(Big32(bytes + 20));
}

// The size is in the start-of-frame segment: walk the segments up to it, then
// on to the start of the scan, which must be whole. The JPEG reader makes up
// whatever is cut off, so a file cut inside its headers would otherwise load
// as a grey picture.
int JpegSizeFits(const uint8_t* bytes, size_t size) {
    size_t at = 2;
    int sizeFits = -1;  // no frame seen yet
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF) return 0;
        uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            at++;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9) return 0;  // end of image before any scan
        size_t length = Big16(bytes + at + 2);
        if (length < 2) return 0;
        if (marker == 0xDA) return sizeFits == 1 && at + 2 + length <= size;
        int startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (length < 7 || at + 9 > size) return 0;
            sizeFits = SideFits(Big16(bytes + at + 5)) && SideFits(Big16(bytes + at + 7));
        }
        at += 2 + length;
    }
    return 0;
}

// TGA: an 18-byte header, the image id, an optional colour map, the pixels.
int TgaHeaderPasses(const uint8_t* bytes, size_t size) {
    if (size < 18) return 0;
    uint32_t idLength = bytes[0], mapType = bytes[1], imageType = bytes[2];
    uint32_t mapLength = Little16(bytes + 5), mapEntryBits = bytes[7], depth = bytes[16];
    int mapped = imageType == 1 || imageType == 9;
    int trueColour = imageType == 2 || imageType == 10;
    int grey = imageType == 3 || imageType == 11;
    if (!mapped && !trueColour && !grey) return 0;
    if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32) return 0;
    size_t mapBytes = 0;
    if (mapType == 0) {
        if (mapped || mapLength != 0) return 0;
    } else if (mapType == 1) {
        if (mapLength == 0 || (mapEntryBits != 15 && mapEntryBits != 16 && mapEntryBits != 24 && mapEntryBits != 32))
            return 0;
        if (Little16(bytes + 3) + mapLength > 65536) return 0;
        mapBytes = size_t(mapLength) * ((mapEntryBits + 7) / 8);
    } else {
        return 0;
    }
    if ((mapped || grey) && depth != 8 && depth != 16) return 0;
    if (trueColour && depth == 8) return 0;
    if (!SideFits(Little16(bytes + 12)) || !SideFits(Little16(bytes + 14))) return 0;
    return size >= 18 + idLength + mapBytes;
}

PictureFormat FormatOf(const uint8_t* bytes, size_t size) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return BmpSizeFits(bytes, size) ? BmpPicture : NotAPicture;
    if (size >= 8 && std::memcmp(bytes, pngSignature, 8) == 0) return PngSizeFits(bytes, size) ? PngPicture : NotAPicture;
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return JpegSizeFits(bytes, size) ? JpegPicture : NotAPicture;
    return TgaHeaderPasses(bytes, size) ? TgaPicture : NotAPicture;
}

SDL_Surface* DecodeWithSdl(PictureFormat format, SDL_RWops* stream) {
    switch (format) {
        case BmpPicture: return IMG_LoadBMP_RW(stream);
        case PngPicture: return IMG_LoadPNG_RW(stream);
        case JpegPicture: return IMG_LoadJPG_RW(stream);
        case TgaPicture: return IMG_LoadTGA_RW(stream);
        default: return nullptr;
    }
}

int CopySurface(SDL_Surface* loaded, DecodedImage* image) {
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > MaxImageSide || loaded->h > MaxImageSide) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    size_t rowBytes = size_t(rgba->w) * 4;
    image->pixels = static_cast<uint8_t*>(std::malloc(rowBytes * rgba->h));
    if (image->pixels) {
        image->width = rgba->w;
        image->height = rgba->h;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; y++) {
            std::memcpy(image->pixels + rowBytes * y, static_cast<uint8_t*>(rgba->pixels) + size_t(rgba->pitch) * y,
                        rowBytes);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return image->pixels != nullptr;
}

}  // namespace

int DecodeImageBytes(const uint8_t* bytes, size_t size, DecodedImage* image) {
    *image = DecodedImage{};
    if (size >= 4 && std::memcmp(bytes, "DDS ", 4) == 0) return DecodeDds(bytes, size, image);
    if (size == 0 || size > size_t(MaxImageFileBytes)) return 0;
    PictureFormat format = FormatOf(bytes, size);
    if (format == NotAPicture) return 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, int(size));
    if (!stream) return 0;
    SDL_Surface* loaded = DecodeWithSdl(format, stream);
    SDL_RWclose(stream);
    if (!loaded) return format == BmpPicture ? DecodeBitfieldBmp(bytes, size, image) : 0;
    int ok = CopySurface(loaded, image);
    SDL_FreeSurface(loaded);
    return ok;
}

uint8_t* ReadWholeGameFile(const char* fileName, long maxBytes, size_t* size) {
    *size = 0;
    FILE* file = OpenGameFile(fileName, "rb");
    if (!file) return nullptr;
    uint8_t* bytes = nullptr;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length >= 0 && length <= maxBytes && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes = static_cast<uint8_t*>(std::malloc(size_t(length) + 1));
        if (bytes && std::fread(bytes, 1, size_t(length), file) != size_t(length)) {
            std::free(bytes);
            bytes = nullptr;
        }
    }
    std::fclose(file);
    if (bytes) *size = size_t(length);
    return bytes;
}

int LoadImageFile(const char* fileName, DecodedImage* image) {
    *image = DecodedImage{};
    size_t size = 0;
    uint8_t* bytes = ReadWholeGameFile(fileName, MaxImageFileBytes, &size);
    if (!bytes) return 0;
    int ok = DecodeImageBytes(bytes, size, image);
    std::free(bytes);
    return ok;
}

void FreeImage(DecodedImage* image) {
    std::free(image->pixels);
    *image = DecodedImage{};
}
