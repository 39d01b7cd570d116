// Human models: upper bodies, leg key frames and arm poses.
#pragma once

#include "mesh.h"
#include "output.h"

namespace gen {

struct LegPose {
    float rightSwing, rightKnee, leftSwing, leftKnee;  // radians
};

enum class ArmPose { EmptyHands, TwoHanded, PistolGrip };

Mesh BuildUpperBody(int variant);  // 0 .. 5
Mesh BuildLegs(LegPose pose);      // one topology for every pose
LegPose RunPose(int frame);        // 0 .. 5
LegPose WalkPose(int frame);       // 0 .. 3
Mesh BuildArms(ArmPose pose);
void WriteHumanModels(OutputFolder& out);

}  // namespace gen
