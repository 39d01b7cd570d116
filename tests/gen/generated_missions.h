// The missions the generator writes: standard rows with their folder and base
// name, and the sample add-on (row -1).
#pragma once

struct GeneratedMission {
    int row;  // -1: the add-on
    const char* folder;
    const char* base;
};

inline constexpr GeneratedMission generatedMissions[] = {
    {0, "data/map0", "tr"},     {2, "data/map1", "ext"},    {42, "data/map1", "kt"},    {48, "data/map1", "def"},
    {14, "data/map3", "ext"},   {21, "data/map3", "kt"},    {46, "data/map3", "def"},   {7, "data/map6", "ext"},
    {28, "data/map6", "kt"},
    {27, "data/map10", "kt"},   {33, "data/map10", "ext"},  {44, "data/map10", "ext2"},
    {58, "data/map2", "demo"},  {59, "data/map8", "demo"},  {60, "data/map7", "demo"},  {61, "data/map4", "demo"},
    {62, "data/map5", "demo"},  {63, "data/map16", "demo"}, {64, "data/map10", "op"},   {-1, "addon/depot.mif", ""},
};
