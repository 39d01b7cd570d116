// The briefing: reads the mission's briefing text and pictures.
#pragma once

void OpenBriefing();
