// Recording a played game as an input script (--record FILE): a header with the
// format's version, the seed and the mission, then what each frame's key
// sampling and cursor took in. Replayed with --input FILE, the frames are the
// same, frame for frame.
#pragma once

#include <cstddef>
#include <cstdint>

// Opens file and writes the header; 0 with a message in error on failure.
// missionRow -1 with an empty addOnFile is the opening.
int RecordOpen(const char* file, uint32_t seed, int missionRow, const char* addOnFile, char* error,
               size_t errorSize);
// Before the first frame, once start-up has placed the cursor.
void RecordLoopStarts();
// Just before frame's key sampling: the input has all arrived.
void RecordBeforeFrame();
// After the frame: writes what it sampled that differs from the frame before.
void RecordAfterFrame(int frame);
// Ends the file with the number of frames run.
void RecordClose(int frames);
