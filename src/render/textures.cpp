// The texture table: 59 slots, each empty or holding one picture.
#include "render/resources.h"

#include "render/device.h"
#include "render/glyph_ink.h"
#include "render/images.h"

TextureSlot textureTable[TextureSlotCount];

int ValidTextureSlot(int slot) { return slot >= 0 && slot < TextureSlotCount; }

// Without a device the picture is still read and checked, so a slot is filled
// exactly when it would be in a window.
int LoadTexture(int slot, const char* fileName, int mipLevels) {
    if (!ValidTextureSlot(slot)) return 0;
    ReleaseTexture(slot);
    DecodedImage image;
    if (!fileName || !LoadImageFile(fileName, &image)) return 0;
    TextureSlot& t = textureTable[slot];
    t.glTexture = DeviceCreateTexture(image.pixels, image.width, image.height, mipLevels);
    t.width = image.width;
    t.height = image.height;
    t.loaded = DeviceActive() ? t.glTexture != 0 : 1;
    if (slot == GlyphSheetSlot && mipLevels == 1) MeasureGlyphInk(image.pixels, image.width, image.height);
    FreeImage(&image);
    return t.loaded;
}

void ReleaseTexture(int slot) {
    if (!ValidTextureSlot(slot)) return;
    if (slot == GlyphSheetSlot) ForgetGlyphInk();
    DeviceDeleteTexture(textureTable[slot].glTexture);
    textureTable[slot] = TextureSlot{};
}

int TextureLoaded(int slot) { return ValidTextureSlot(slot) && textureTable[slot].loaded; }

void ReleaseTextures() {
    for (int slot = 0; slot < TextureSlotCount; slot++) ReleaseTexture(slot);
}

// An empty or invalid slot draws untextured.
void SetTexture(int slot) {
    DeviceSetTexture(ValidTextureSlot(slot) ? textureTable[slot].glTexture : 0);
}

int TextureSlotOpaque(int slot) { return DeviceTextureOpaque(ValidTextureSlot(slot) ? textureTable[slot].glTexture : 0); }
