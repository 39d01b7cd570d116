// The missions the generator writes: standard rows with their folder and base
// name, and the sample add-on (row -1).
#pragma once

// One mission the generator writes. The loader tests open a standard mission by its row and the
// add-on by its folder alone. They take a mission's kind from the start of base: "kt", "def" and
// "cap" choose the goal recipe, and "re" is left out of the death-chain check.
struct GeneratedMission {
    int row;  // -1: the add-on
    const char* folder;
    const char* base;
};

// Rows are not consecutive, and several missions share one map folder under different bases. The
// add-on's folder is its .mif file, whose file name is matched against the add-on catalogue; its
// empty base is never read.
inline constexpr GeneratedMission generatedMissions[] = {
    {0, "data/map0", "tr"},   {1, "data/map5", "ext"},  {2, "data/map1", "ext"},  {3, "data/map2", "ext"},
    {4, "data/map4", "ext"},  {5, "data/map7", "ext"},  {7, "data/map6", "ext"},  {10, "data/map8", "ext"},
    {11, "data/map5", "ext2"}, {13, "data/map8", "def"}, {14, "data/map3", "ext"}, {15, "data/map8", "def2"},
    {16, "data/map7", "kt"},  {19, "data/map4", "de"},  {21, "data/map3", "kt"},  {22, "data/map2", "re"},
    {23, "data/map5", "def"}, {26, "data/map8", "kt"},  {27, "data/map10", "kt"}, {28, "data/map6", "kt"},
    {29, "data/map7", "def"}, {30, "data/map8", "kt2"}, {32, "data/map8", "cap"}, {33, "data/map10", "ext"},
    {36, "data/map7", "def2"}, {38, "data/map8", "kt3"}, {41, "data/map2", "def"}, {42, "data/map1", "kt"},
    {44, "data/map10", "ext2"}, {45, "data/map4", "esc"}, {46, "data/map3", "def"}, {48, "data/map1", "def"},
    {50, "data/map4", "cap"}, {53, "data/map8", "kt4"}, {54, "data/map5", "ext3"}, {58, "data/map2", "demo"},
    {59, "data/map8", "demo"}, {60, "data/map7", "demo"}, {61, "data/map4", "demo"}, {62, "data/map5", "demo"},
    {63, "data/map16", "demo"}, {64, "data/map10", "op"}, {-1, "addon/depot.mif", ""},
};
