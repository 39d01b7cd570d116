// Human models: six upper bodies, legs at rest with the running and walking key
// frames, and three arm poses. Units are model units; the game draws humans at
// scale 0.9, so a model 2.24 tall stands 2.0 in the world. Models face -z and a
// figure's own right side is at -x.
#include "human_models.h"

#include <cmath>

#include "skin_layout.h"

namespace gen {

namespace {

// Heights and widths of the figure, model units (world = 0.9 x model).
constexpr float HipJointY = 1.02f;
constexpr float HipJointX = 0.10f;
constexpr float ThighLength = 0.47f;
constexpr float ShinLength = 0.47f;
constexpr float WaistY = 1.00f;
constexpr float ChestY = 1.36f;
constexpr float ShoulderTopY = 1.84f;   // the arms hang from 1.80 (world 1.60 with the -0.02 drop)
constexpr float HeadBottomY = 1.93f;
constexpr float HeadTopY = 2.24f;      // world 2.0; eyes at 2.13 (world 1.9)
constexpr float HeadHalfX = 0.115f;
constexpr float HeadHalfZ = 0.13f;
constexpr float ShoulderJointX = 0.25f;  // in the arm model, whose origin is the shoulder point
constexpr float UpperArmLength = 0.34f;
constexpr float ForearmLength = 0.32f;
constexpr float ArmScale = 0.9f;       // world units per model unit

HexUv BodyUv(SkinRegion front, SkinRegion back, SkinRegion side, SkinRegion top, float fy0, float fy1) {
    UvRect f = SubRect(SkinUv(front), 0, fy0, 1, fy1), b = SubRect(SkinUv(back), 0, fy0, 1, fy1);
    UvRect s = SubRect(SkinUv(side), 0, fy0, 1, fy1);
    return {f, b, s, s, SkinUv(top), s};
}

void AddHead(Mesh& m, float widthScale) {
    HexUv uv = {SkinUv(RegionFace), SkinUv(RegionHeadBack), SkinUv(RegionHeadSide), SkinUv(RegionHeadSide),
                SkinUv(RegionHeadTop), SubRect(SkinUv(RegionHeadSide), 0, 0.8f, 1, 1)};
    float hx = HeadHalfX * widthScale;
    AddHex(m, TaperHex({-hx, HeadBottomY, -HeadHalfZ - 0.01f}, {hx, HeadTopY, HeadHalfZ - 0.01f}, 1.05f, 0.95f), uv);
    UvRect neck = SubRect(SkinUv(RegionHeadSide), 0.3f, 0.85f, 0.7f, 1.0f);
    AddBox(m, {-0.065f, 1.80f, -0.06f}, {0.065f, HeadBottomY + 0.02f, 0.07f}, neck);
}

// Abdomen and chest; `width` scales the shoulders, `bulk` the depth.
void AddTorso(Mesh& m, float width, float bulk) {
    AddHex(m, TaperHex({-0.185f * width, WaistY, -0.115f * bulk}, {0.185f * width, ChestY, 0.115f * bulk}, 1.08f, 1.1f),
           BodyUv(RegionTorsoFront, RegionTorsoBack, RegionTorsoSide, RegionTorsoSide, 0.6f, 1.0f));
    AddHex(m, TaperHex({-0.2f * width, ChestY, -0.127f * bulk}, {0.2f * width, ShoulderTopY, 0.127f * bulk}, 1.3f, 1.05f),
           BodyUv(RegionTorsoFront, RegionTorsoBack, RegionTorsoSide, RegionTorsoSide, 0.0f, 0.6f));
}

// A skirt of coat or dress hanging from the waist, painted with the bottom of the torso.
void AddSkirt(Mesh& m, float bottomY, float flare) {
    Hex h = TaperHex({-0.2f * flare, bottomY, -0.13f * flare}, {0.2f * flare, WaistY + 0.08f, 0.13f * flare},
                     1.0f / flare, 1.0f / flare);
    AddHex(m, h, BodyUv(RegionTorsoFront, RegionTorsoBack, RegionTorsoSide, RegionTorsoSide, 0.85f, 1.0f));
}

void AddVest(Mesh& m, float bulk) {
    UvRect gear = SkinUv(RegionGear);
    AddHex(m, TaperHex({-0.215f, 1.12f, -0.15f * bulk}, {0.215f, 1.76f, 0.15f * bulk}, 1.12f, 1.0f), SameUv(gear));
    for (int i = 0; i < 3; i++) {  // magazine pouches across the front
        float x = -0.13f + 0.13f * i;
        AddBox(m, {x - 0.05f, 1.18f, -0.15f * bulk - 0.05f}, {x + 0.05f, 1.34f, -0.15f * bulk + 0.01f},
               SubRect(gear, 0.1f, 0.1f, 0.5f, 0.9f));
    }
}

void AddHelmet(Mesh& m, bool goggles) {
    UvRect top = SkinUv(RegionHeadTop);
    AddHex(m, TaperHex({-0.15f, 2.10f, -0.165f}, {0.15f, 2.30f, 0.155f}, 0.8f, 0.8f), SameUv(top));
    AddBox(m, {-0.16f, 2.07f, -0.175f}, {0.16f, 2.12f, 0.165f}, SubRect(top, 0, 0.8f, 1, 1));  // rim
    if (goggles) AddBox(m, {-0.11f, 2.10f, -0.17f}, {0.11f, 2.16f, -0.12f}, SubRect(SkinUv(RegionGear), 0.6f, 0.0f, 1.0f, 0.3f));
}

void AddCap(Mesh& m) {
    UvRect top = SkinUv(RegionHeadTop);
    AddHex(m, TaperHex({-0.128f, 2.16f, -0.15f}, {0.128f, 2.30f, 0.14f}, 1.05f, 1.05f), SameUv(top));
    AddBox(m, {-0.11f, 2.155f, -0.25f}, {0.11f, 2.175f, -0.14f}, SubRect(top, 0, 0.85f, 1, 1));  // peak
}

void AddEpaulettes(Mesh& m) {
    UvRect gear = SubRect(SkinUv(RegionGear), 0.55f, 0.5f, 1.0f, 1.0f);
    AddBox(m, {-0.27f, 1.82f, -0.06f}, {-0.15f, 1.86f, 0.06f}, gear);
    AddBox(m, {0.15f, 1.82f, -0.06f}, {0.27f, 1.86f, 0.06f}, gear);
}

void AddLongHair(Mesh& m) {
    HexUv uv = SameUv(SkinUv(RegionHeadBack));
    uv[FaceTop] = SkinUv(RegionHeadTop);
    AddHex(m, TaperHex({-0.15f, 1.72f, 0.02f}, {0.15f, 2.22f, 0.16f}, 0.9f, 1.0f), uv);
    AddHex(m, BoxHex({-0.125f, 2.18f, -0.15f}, {0.125f, 2.27f, 0.14f}), uv);  // volume on top
}

void AddBackpack(Mesh& m) {
    UvRect gear = SkinUv(RegionGear);
    AddHex(m, TaperHex({-0.16f, 1.25f, 0.14f}, {0.16f, 1.74f, 0.3f}, 0.95f, 0.85f), SameUv(gear));
}

}  // namespace

Mesh BuildUpperBody(int variant) {
    Mesh m;
    switch (variant) {
        case 1:  // long coat: suits, agents, some civilians
            AddTorso(m, 1.0f, 1.05f);
            AddSkirt(m, 0.58f, 1.12f);
            AddBox(m, {-0.12f, 1.76f, -0.15f}, {0.12f, 1.90f, 0.12f}, SubRect(SkinUv(RegionTorsoSide), 0, 0, 1, 0.2f));
            AddHead(m, 1.0f);
            break;
        case 2:  // police: peaked cap and shoulder boards
            AddTorso(m, 1.02f, 1.0f);
            AddEpaulettes(m);
            AddHead(m, 1.0f);
            AddCap(m);
            break;
        case 3:  // slim figure with long hair and a skirt
            AddTorso(m, 0.86f, 0.92f);
            AddSkirt(m, 0.7f, 1.05f);
            AddHead(m, 0.95f);
            AddLongHair(m);
            break;
        case 4:  // heavy infantry: vest, helmet, pack
            AddTorso(m, 1.05f, 1.0f);
            AddVest(m, 1.05f);
            AddBackpack(m);
            AddHead(m, 1.0f);
            AddHelmet(m, false);
            break;
        case 5:  // special forces: vest, helmet with goggles
            AddTorso(m, 1.0f, 1.0f);
            AddVest(m, 1.0f);
            AddHead(m, 1.0f);
            AddHelmet(m, true);
            break;
        default:  // jacket
            AddTorso(m, 1.0f, 1.0f);
            AddBox(m, {-0.13f, 1.78f, -0.14f}, {0.13f, 1.86f, 0.13f}, SubRect(SkinUv(RegionTorsoSide), 0, 0, 1, 0.15f));
            AddHead(m, 1.0f);
            break;
    }
    return m;
}

namespace {

// One leg: thigh swing (positive swings the foot forward, to -z), knee bend
// (positive folds the shin back), both radians.
void AddLeg(Mesh& m, float hipX, float swing, float knee) {
    Vec3 hip{hipX, HipJointY, 0.0f};
    Vec3 kneeAt = hip + Vec3{0.0f, -std::cos(swing), -std::sin(swing)} * ThighLength;
    float shinAngle = swing - knee;
    Vec3 ankle = kneeAt + Vec3{0.0f, -std::cos(shinAngle), -std::sin(shinAngle)} * ShinLength;
    Vec3 side{1, 0, 0};
    UvRect front = SkinUv(RegionLegFront), back = SkinUv(RegionLegBack);
    HexUv thigh = {SubRect(front, 0, 0, 1, 0.5f), SubRect(back, 0, 0, 1, 0.5f), SubRect(back, 0, 0, 1, 0.5f),
                   SubRect(back, 0, 0, 1, 0.5f), SubRect(front, 0, 0, 1, 0.1f), SubRect(back, 0, 0.45f, 1, 0.5f)};
    HexUv shin = {SubRect(front, 0, 0.5f, 1, 1), SubRect(back, 0, 0.5f, 1, 1), SubRect(back, 0, 0.5f, 1, 1),
                  SubRect(back, 0, 0.5f, 1, 1), SubRect(front, 0, 0.5f, 1, 0.55f), SubRect(back, 0, 0.95f, 1, 1)};
    AddHex(m, LimbHex(hip + Vec3{0, 0.06f, 0}, kneeAt, 0.085f, 0.095f, 0.065f, 0.07f, side), thigh);
    AddHex(m, LimbHex(kneeAt, ankle, 0.062f, 0.068f, 0.048f, 0.055f, side), shin);
    // The foot keeps half the shin's lean, so it lands flat-ish and trails when lifted.
    size_t first = m.vertices.size();
    AddHex(m, BoxHex({hipX - 0.06f, -0.09f, -0.2f}, {hipX + 0.06f, 0.03f, 0.065f}), SameUv(SkinUv(RegionShoe)));
    RotateSince(m, first, {hipX, 0, 0}, -shinAngle * 0.5f, 0, 0);
    MoveSince(m, first, ankle - Vec3{hipX, 0.0f, 0.0f});
}

}  // namespace

Mesh BuildLegs(LegPose pose) {
    Mesh m;
    AddHex(m, TaperHex({-0.19f, 0.94f, -0.115f}, {0.19f, 1.12f, 0.115f}, 1.0f, 1.0f),
           {SubRect(SkinUv(RegionLegFront), 0, 0, 1, 0.12f), SubRect(SkinUv(RegionLegBack), 0, 0, 1, 0.12f),
            SubRect(SkinUv(RegionLegBack), 0, 0, 1, 0.12f), SubRect(SkinUv(RegionLegBack), 0, 0, 1, 0.12f),
            SubRect(SkinUv(RegionLegBack), 0, 0, 1, 0.12f), SubRect(SkinUv(RegionLegBack), 0, 0, 1, 0.12f)});
    AddLeg(m, -HipJointX, pose.rightSwing, pose.rightKnee);
    AddLeg(m, HipJointX, pose.leftSwing, pose.leftKnee);
    return m;
}

LegPose RunPose(int frame) {
    float phase = 2.0f * Pi * static_cast<float>(frame) / 6.0f;
    auto swing = [](float p) { return 0.62f * std::sin(p); };
    auto knee = [](float p) { return 0.2f + 1.15f * std::fmax(0.0f, std::cos(p + 0.5f)); };
    return {swing(phase), knee(phase), swing(phase + Pi), knee(phase + Pi)};
}

LegPose WalkPose(int frame) {
    float phase = 2.0f * Pi * static_cast<float>(frame) / 4.0f + 0.25f * Pi;
    auto swing = [](float p) { return 0.34f * std::sin(p); };
    auto knee = [](float p) { return 0.06f + 0.45f * std::fmax(0.0f, std::cos(p + 0.5f)); };
    return {swing(phase), knee(phase), swing(phase + Pi), knee(phase + Pi)};
}

namespace {

// Where the elbow goes for a shoulder and a hand: the arm bends toward `pole`.
Vec3 ElbowFor(Vec3 shoulder, Vec3& hand, Vec3 pole) {
    Vec3 to = hand - shoulder;
    float d = Length(to);
    float reach = UpperArmLength + ForearmLength - 0.001f;
    Vec3 dir = Normalized(to);
    if (d > reach) {
        d = reach;
        hand = shoulder + dir * d;
    }
    float along = (UpperArmLength * UpperArmLength - ForearmLength * ForearmLength + d * d) / (2.0f * d);
    float out = std::sqrt(std::fmax(0.0f, UpperArmLength * UpperArmLength - along * along));
    Vec3 p = Normalized(pole - dir * Dot(pole, dir));
    return shoulder + dir * along + p * out;
}

// One arm from the shoulder joint to a hand target given in world offsets from
// the shoulder point (+x to the figure's right, +z forward).
void AddArm(Mesh& m, float shoulderX, Vec3 handWorld, Vec3 pole) {
    Vec3 shoulder{shoulderX, -0.01f, 0.0f};
    Vec3 hand{-handWorld.x / ArmScale, handWorld.y / ArmScale, -handWorld.z / ArmScale};
    Vec3 elbow = ElbowFor(shoulder, hand, pole);
    Vec3 side{1, 0, 0};
    AddHex(m, LimbHex(shoulder + Vec3{0, 0.04f, 0}, elbow, 0.07f, 0.07f, 0.055f, 0.055f, side),
           SameUv(SkinUv(RegionUpperArm)));
    AddHex(m, LimbHex(elbow, hand, 0.055f, 0.055f, 0.042f, 0.042f, side), SameUv(SkinUv(RegionForearm)));
    Vec3 along = Normalized(hand - elbow);
    AddHex(m, LimbHex(hand, hand + along * 0.11f, 0.045f, 0.026f, 0.04f, 0.022f, Vec3{0, 1, 0}),
           SameUv(SkinUv(RegionHand)));
}

}  // namespace

Mesh BuildArms(ArmPose pose) {
    Mesh m;
    Vec3 rightPole{-0.6f, -1.0f, 0.3f}, leftPole{0.6f, -1.0f, 0.3f};
    switch (pose) {
        case ArmPose::TwoHanded:  // right hand on the grip, left under the fore-end
            AddArm(m, -ShoulderJointX, {0.09f, -0.02f, 0.33f}, rightPole);
            AddArm(m, ShoulderJointX, {0.05f, 0.02f, 0.53f}, leftPole);
            break;
        case ArmPose::PistolGrip:  // both hands together, arms out
            AddArm(m, -ShoulderJointX, {0.03f, 0.02f, 0.55f}, rightPole);
            AddArm(m, ShoulderJointX, {0.0f, 0.0f, 0.52f}, leftPole);
            break;
        case ArmPose::EmptyHands:  // hands low in front, where a carried case hangs
            AddArm(m, -ShoulderJointX, {0.16f, -0.1f, 0.33f}, rightPole);
            AddArm(m, ShoulderJointX, {-0.17f, -0.14f, 0.29f}, leftPole);
            break;
    }
    return m;
}

void WriteHumanModels(OutputFolder& out) {
    const char* upperNames[6] = {"up0", "up1", "up2", "up3", "up4", "up5"};
    for (int i = 0; i < 6; i++) WriteMesh(out, std::string("data/model/") + upperNames[i] + ".x", BuildUpperBody(i));
    WriteMesh(out, "data/model/leg.x", BuildLegs({0.0f, 0.04f, 0.0f, 0.04f}));
    for (int i = 0; i < 6; i++) WriteMesh(out, "data/model/run0" + std::to_string(i + 1) + ".x", BuildLegs(RunPose(i)));
    for (int i = 0; i < 4; i++) WriteMesh(out, "data/model/walk0" + std::to_string(i + 1) + ".x", BuildLegs(WalkPose(i)));
    WriteMesh(out, "data/model/arm00.x", BuildArms(ArmPose::EmptyHands));
    WriteMesh(out, "data/model/arm01.x", BuildArms(ArmPose::TwoHanded));
    WriteMesh(out, "data/model/arm02.x", BuildArms(ArmPose::PistolGrip));
}

}  // namespace gen
