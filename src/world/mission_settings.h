// What a briefing decides for the mission it opens and the simulation reads.
#pragma once

constexpr int SkyCount = 6;

struct MissionSettings {
    int extraBodyProbes;  // 0/1: two more body probes for humans
    int darkMission;      // 0/1: blue-black overlay over the playing screen
    int skyIndex;         // sky picture and fog colour of the mission, 0..5
};

extern MissionSettings missionSettings;
