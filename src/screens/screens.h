// The five screens and the moves between them.
#pragma once

#include "base/screen.h"

// Length of the name shown on row index of the list shown (0 when there is none).
int ListRowNameLength(int index);
int ListSize();
// Puts the menu camera behind and above human index.
void MenuCameraFollow(int human);

void EnterMissionSelect();
void UpdateScrollBar();
void OpeningStep();
void MissionSelectStep();
void BriefingStep();
void PlayingStep();
void ResultStep();
