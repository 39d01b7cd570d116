// The missions the generator writes: standard rows with their folder and base
// name, and the sample add-on (row -1).
#pragma once

struct GeneratedMission {
    int row;  // -1: the add-on
    const char* folder;
    const char* base;
};

inline constexpr GeneratedMission generatedMissions[] = {
    {0, "data/map0", "tr"},     {1, "data/map5", "ext"},    {3, "data/map2", "ext"},    {4, "data/map4", "ext"},
    {11, "data/map5", "ext2"},  {19, "data/map4", "de"},    {22, "data/map2", "re"},    {23, "data/map5", "def"},
    {27, "data/map10", "kt"},   {33, "data/map10", "ext"},  {41, "data/map2", "def"},   {44, "data/map10", "ext2"},
    {45, "data/map4", "esc"},   {50, "data/map4", "cap"},   {54, "data/map5", "ext3"},  {58, "data/map2", "demo"},
    {59, "data/map8", "demo"},  {60, "data/map7", "demo"},  {61, "data/map4", "demo"},  {62, "data/map5", "demo"},
    {63, "data/map16", "demo"}, {64, "data/map10", "op"},   {-1, "addon/depot.mif", ""},
};
