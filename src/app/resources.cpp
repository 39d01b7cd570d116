/*
 * Lists the mesh files that go into fixed slots and the slots built by blending two of those
 * meshes, and loads both kinds. LoadFixedMeshes runs every file load before any blend, so each
 * blend finds both of its source slots already filled. Slots 47 to 56 come only from blends. Each
 * blended slot sits in its cycle between its two sources, adding an in-between frame to the walk
 * and run animations.
 */
#include "app/resources.h"

#include "render/graphics.h"

// Slot numbers are given in each entry rather than taken from the array index, which is how the
// gap from 47 to 56 is left for blendedMeshes to fill.
const FixedMesh fixedMeshes[FixedMeshCount] = {
    {0, "./data/model/up0.x"},           {1, "./data/model/leg.x"},
    {2, "./data/model/run01.x"},         {3, "./data/model/run02.x"},
    {4, "./data/model/run03.x"},         {5, "./data/model/run04.x"},
    {6, "./data/model/run05.x"},         {7, "./data/model/run06.x"},
    {8, "./data/model/arm01.x"},         {9, "./data/model/arm02.x"},
    {10, "./data/model/weapon/psg1.x"},  {11, "./data/model/weapon/mp5.x"},
    {12, "./mods/vesk/bullet.x"},        {13, "./data/model/weapon/m92f.x"},
    {14, "./data/model/weapon/mac10.x"}, {15, "./data/model/weapon/p90.x"},
    {16, "./data/model/weapon/glock18.x"},
    {17, "./data/model/walk01.x"},       {18, "./data/model/walk02.x"},
    {19, "./data/model/walk03.x"},       {20, "./data/model/walk04.x"},
    {21, "./data/model/weapon/de.x"},    {22, "./data/model/weapon/aug.x"},
    {23, "./data/model/weapon/grenade.x"}, {24, "./data/model/weapon/ak47.x"},
    {25, "./data/model/weapon/mp5sd.x"}, {26, "./data/sky/sky.x"},
    {27, "./data/model/arm00.x"},        {28, "./data/model/weapon/m249.x"},
    {29, "./data/model/weapon/m4.x"},    {30, "./data/model/weapon/ump.x"},
    {31, "./data/model/up1.x"},          {32, "./data/model/weapon/case.x"},
    {33, "./data/model/up2.x"},          {34, "./data/model/weapon/cg.x"},
    {35, "./data/model/up3.x"},          {36, "./data/model/up4.x"},
    {37, "./data/article/can.x"},        {38, "./data/model/up5.x"},
    {39, "./data/article/pc.x"},         {40, "./data/article/pc2.x"},
    {41, "./data/article/pc3.x"},        {42, "./data/article/pc_w.x"},
    {43, "./data/article/pc2_w.x"},      {44, "./data/article/pc3_w.x"},
    {45, "./data/article/isu.x"},        {46, "./data/article/dan.x"},
    {57, "./data/model/weapon/m1.x"},    {58, "./data/model/weapon/famas.x"},
    {59, "./data/model/weapon/mk23.x"},  {60, "./data/model/weapon/mk23sd.x"},
    {61, "./data/article/cone.x"},
};

// Walk cycle 17, 47, 18, 48, 19, 49, 20, 50; run cycle 2, 51, 3, 52 ... 7, 56.
const BlendedMesh blendedMeshes[BlendedMeshCount] = {
    {47, 17, 18}, {48, 18, 19}, {49, 19, 20}, {50, 20, 17}, {51, 2, 3},
    {52, 3, 4},   {53, 4, 5},   {54, 5, 6},   {55, 6, 7},   {56, 7, 2},
};

// The order of the two loops matters: a blend run first would read slots that are not yet loaded.
// The last entry of each cycle, such as {50, 20, 17}, blends the final frame back into the first
// so the loop closes.
void LoadFixedMeshes() {
    for (const FixedMesh& m : fixedMeshes) LoadMesh(m.fileName, m.slot);
    for (const BlendedMesh& b : blendedMeshes) BlendMeshes(b.meshA, b.meshB, b.slot, 0.5f);
}
