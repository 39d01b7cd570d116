#include "generate.h"

#include <filesystem>

#include "human_models.h"
#include "hud_pictures.h"
#include "item_pictures.h"
#include "maps_write.h"
#include "object_models.h"
#include "output.h"
#include "skins.h"
#include "sounds.h"
#include "weapon_models.h"
#include "world_pictures.h"

namespace gen {

int GenerateAll(const std::string& outputFolder) {
    OutputFolder out{outputFolder};
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(outputFolder) / "addon", error);  // scanned for add-ons
    WriteHumanModels(out);
    WriteWeaponModels(out);
    WriteObjectModels(out);
    WriteHudPictures(out);
    WriteSkins(out);
    WriteSounds(out);
    WriteWeaponPictures(out);
    WriteObjectPictures(out);
    WriteSkies(out);
    WriteBlockTextures(out);
    WriteBriefingPictures(out);
    WriteMapsAndMissions(out, DefaultContentFolder());  // after the pictures its briefings name
    return out.failures;
}

}  // namespace gen
