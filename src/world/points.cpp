#include "world/points.h"

MapPoint mapPoints[MaxMapPoints];
int mapPointCount = 0;
int32_t eventCursors[EventChainCount] = {-1, -1, -1};
char missionMessages[MissionMessageCount][MissionMessageSize];
int32_t currentMessage = -1;

void LoadPointFile(const char*, const char*) {}
void LoadMessageFile(const char*) {}
int ReadPointFile(const char*) { return 0; }
int PointParam1IsLink(int) { return 0; }
int PointParam2IsLink(int) { return 0; }
