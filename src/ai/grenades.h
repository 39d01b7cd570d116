// Grenades in flight.
#pragma once

void UpdateGrenades();
