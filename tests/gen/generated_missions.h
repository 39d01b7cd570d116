// The missions the generator writes: standard rows with their folder and base
// name, and the sample add-on (row -1).
#pragma once

struct GeneratedMission {
    int row;  // -1: the add-on
    const char* folder;
    const char* base;
};

inline constexpr GeneratedMission generatedMissions[] = {
    {0, "data/map0", "tr"},     {5, "data/map7", "ext"},    {10, "data/map8", "ext"},   {13, "data/map8", "def"},
    {15, "data/map8", "def2"},  {16, "data/map7", "kt"},    {26, "data/map8", "kt"},    {27, "data/map10", "kt"},
    {29, "data/map7", "def"},   {30, "data/map8", "kt2"},   {32, "data/map8", "cap"},   {33, "data/map10", "ext"},
    {36, "data/map7", "def2"},  {38, "data/map8", "kt3"},   {44, "data/map10", "ext2"}, {53, "data/map8", "kt4"},
    {58, "data/map2", "demo"},  {59, "data/map8", "demo"},  {60, "data/map7", "demo"},  {61, "data/map4", "demo"},
    {62, "data/map5", "demo"},  {63, "data/map16", "demo"}, {64, "data/map10", "op"},   {-1, "addon/depot.mif", ""},
};
