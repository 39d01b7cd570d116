/*
 * Holds the one mission settings record; as a global it starts zeroed.
 */
#include "world/mission_settings.h"

MissionSettings missionSettings;
