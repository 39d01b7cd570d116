// The loaders of game files as fuzz entries: each writes the bytes where the
// game would find its file and calls the loader the game calls, then empties
// what it filled. The libFuzzer targets and the regression test share them.
#pragma once

#include <cstddef>
#include <cstdint>

struct FuzzEntry {
    const char* name;  // also the folder of its seeds and regression inputs
    void (*run)(const uint8_t* bytes, size_t size);
};

extern const FuzzEntry fuzzEntries[];
extern const int fuzzEntryCount;
const FuzzEntry* FindFuzzEntry(const char* name);

// Makes a folder of this process's own the current folder, with the files the
// entries expect beside their input. Returns its path. The caller starts the
// platform (headless).
const char* EnterFuzzFolder();
// Removes the folder and its files (the current folder is left as it is).
void RemoveFuzzFolder();
