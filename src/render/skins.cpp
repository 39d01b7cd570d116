/*
 * Assigns this mission's skin textures: each skin worn by a live human takes the next slot from
 * FirstSkinSlot, and skinTextureSlot records which slot holds it for drawing.
 */
#include "render/skins.h"

#include <cstring>

#include "actors/humans.h"
#include "render/graphics.h"

int8_t skinTextureSlot[30];

void LoadMissionSkins() {
    // Each int8_t entry becomes -1, so every skin starts unloaded.
    std::memset(skinTextureSlot, -1, sizeof skinTextureSlot);
    for (int s = 0; s < SkinSlotCount; s++) ReleaseTexture(FirstSkinSlot + s);
    int used = 0;  // slots taken in order, whether or not the file could be read
    for (const Human& h : humans) {
        if (h.state == Free || h.type < 0 || h.type >= HumanTypeCount) continue;
        const int skin = humanTypes[h.type].skin;
        if (skinTextureSlot[skin] != -1 || used == SkinSlotCount) continue;
        LoadTexture(FirstSkinSlot + used, humanSkinFiles[skin], 2);
        skinTextureSlot[skin] = static_cast<int8_t>(FirstSkinSlot + used);
        used++;
    }
}

