// The simulation's one way to make a sound: the sound layer provides it.
// Volume 0..100; quieter with distance from the camera, silent from 33.3 units.
#pragma once

void PlaySoundAt(float x, float y, float z, int id, int volume);
