// The five screens and the moves between them.
#pragma once

enum ScreenState : int {
    Opening = 0,
    MissionSelect = 1,
    Briefing = 2,
    Playing = 3,
    Result = 4,
};

extern int screenState;
extern int screenCounter;    // per screen: opening frames, list top, briefing pictures, fade
extern int menuFade;         // mission select fade-in; elsewhere the remembered list top
extern int selectedMission;  // mission to set up or open; on the list, the hot item
extern int addOnList;        // 0 standard list shown, 1 add-on list
extern int otherListTop;     // first visible row of the list not shown
extern int cameraSubject;    // human the menu camera follows
extern int thumbLength;      // scroll-bar thumb, pixels; -1 without a scroll bar
extern int thumbTop;         // thumb offset from the track's top, pixels
extern int dragState;        // 0 idle, 1 dragging, 2 hovering over the thumb
extern int dragLastY;
extern int skyIndex;         // sky picture and fog colour of the mission, 0..5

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
