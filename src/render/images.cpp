// Picture files to RGBA: DDS by our reader, the rest through SDL2_image, and
// the bit-mask BMPs it refuses by our own reader.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "render/images.h"

namespace {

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
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, int(size));
    if (!stream) return 0;
    // TGA has no magic number: SDL2_image tries it only when told the type.
    SDL_Surface* loaded = IMG_Load_RW(stream, 0);
    if (!loaded) {
        SDL_RWseek(stream, 0, RW_SEEK_SET);
        loaded = IMG_LoadTyped_RW(stream, 0, "TGA");
    }
    SDL_RWclose(stream);
    if (!loaded) return DecodeBitfieldBmp(bytes, size, image);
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
