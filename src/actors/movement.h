// The steps of one human's update, shared by the movement files.
#pragma once

#include "actors/humans.h"

// Where the human stood at the start of its update.
struct PreviousPosition {
    float x, y, z;
};

void TurnAndLook(int i, Human& h);
void MoveByRequests(Human& h);
void AnimateLegs(Human& h);
void PushApart(int i, Human& h);
void StrikeBlow(int i, Human& h);
void CollideWithBlocks(int i, Human& h, const PreviousPosition& prev);
void FallAndLand(int i, Human& h);
void CheckMove(int i, Human& h, const PreviousPosition& prev);
void DieIfNoHitPoints(Human& h);
void DyingStep(Human& h);
