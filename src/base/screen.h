// Which screen the program shows and the state of its menus: written by the
// screens, read by the drawing and the frame.
#pragma once

enum ScreenState : int {
    Opening = 0,
    MissionSelect = 1,
    Briefing = 2,
    Playing = 3,
    Result = 4,
};

struct ScreenVariables {
    int screenState;      // a ScreenState
    int screenCounter;    // per screen: opening frames, list top, briefing pictures, fade
    int menuFade;         // mission select fade-in; elsewhere the remembered list top
    int selectedMission;  // mission to set up or open; on the list, the hot item
    int addOnList;        // 0 standard list shown, 1 add-on list
    int otherListTop;     // first visible row of the list not shown
    int cameraSubject;    // human the menu camera follows
    int thumbLength;      // scroll-bar thumb, pixels; -1 without a scroll bar
    int thumbTop;         // thumb offset from the track's top, pixels
    int dragState;        // 0 idle, 1 dragging, 2 hovering over the thumb
    int dragLastY;        // mouse y at the previous frame of a drag
    int openingTargetsTaken;  // the opening camera copied its targets (once a run)
    float targetYaw, targetPitch, targetY, targetZ;  // opening camera targets
};

extern ScreenVariables screenVars;

// Every screen variable back to its value at program load.
void ClearScreenVariables();
