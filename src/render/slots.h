// Every texture and mesh slot the code names. Slots are the resource tables'
// indices; data (weapon rows, object kinds) holds further slots as numbers.
#pragma once

constexpr int TextureSlotCount = 59;
constexpr int MeshSlotCount = 63;

// Texture slots.
constexpr int BlockTextureFirstSlot = 0;   // 0..9: the map's ten block textures
constexpr int ScopeTextureSlot = 10;
constexpr int SmokeTextureSlot = 12;
constexpr int FlashTextureSlot = 13;
constexpr int BloodTextureSlot = 14;
constexpr int ShellTextureSlot = 15;
constexpr int TracerTextureSlot = 18;
constexpr int FirstSkinSlot = 20;          // 20..29: the mission's skins
constexpr int SkinSlotCount = 10;
constexpr int GlyphSheetSlot = 30;         // char.dds, the HUD's glyphs
constexpr int TitleTextureSlot = 31;
constexpr int GrenadeTextureSlot = 32;
constexpr int SkyTextureSlot = 35;
constexpr int FirstPictureSlot = 42;       // the briefing's two pictures
constexpr int SecondPictureSlot = 43;
constexpr int AddOnObjectTextureSlot = 58;

// Mesh slots.
constexpr int TracerMeshSlot = 12;
constexpr int GrenadeMeshSlot = 23;
constexpr int SkyMeshSlot = 26;
constexpr int CaseMeshSlot = 32;
constexpr int AddOnObjectMeshSlot = 62;
