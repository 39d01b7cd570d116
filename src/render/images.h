// Pictures decoded to 8-bit RGBA rows, top row first: DDS by our own reader,
// every other format (BMP, PNG, JPEG, TGA) through SDL2_image.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MaxImageSide = 8192;
constexpr long MaxImageFileBytes = 64L << 20;

struct DecodedImage {
    int width;
    int height;
    uint8_t* pixels;  // width x height x 4 bytes (R, G, B, A); owned, FreeImage releases
};

// Each returns 1 and fills image, or 0 and leaves image empty.
int DecodeDds(const uint8_t* bytes, size_t size, DecodedImage* image);
// BMPs with 16- or 32-bit channels given by bit masks.
int DecodeBitfieldBmp(const uint8_t* bytes, size_t size, DecodedImage* image);
int DecodeImageBytes(const uint8_t* bytes, size_t size, DecodedImage* image);
int LoadImageFile(const char* fileName, DecodedImage* image);
void FreeImage(DecodedImage* image);

// Reads a whole data file (through OpenGameFile) into a fresh buffer of at most
// maxBytes; returns it (release with std::free) and its size, or nullptr.
uint8_t* ReadWholeGameFile(const char* fileName, long maxBytes, size_t* size);
