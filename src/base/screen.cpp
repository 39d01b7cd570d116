/*
 * Value-initializing ScreenVariables sets every field to zero.
 */
#include "base/screen.h"

ScreenVariables screenVars;

void ClearScreenVariables() { screenVars = ScreenVariables{}; }
