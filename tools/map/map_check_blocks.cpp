// check, block map part: length and count, faces that make a block not solid,
// textures that are missing.
#include <cstring>

#include "map_check.h"
#include "platform/platform.h"
#include "world/blocks.h"

namespace {

// {2} gives "face 2", and {1, 4} gives "faces 1, 4".
std::string FaceList(const std::vector<int>& faces) {
    std::string text = faces.size() == 1 ? "face " : "faces ";
    for (size_t i = 0; i < faces.size(); i++) text += (i ? ", " : "") + std::to_string(faces[i]);
    return text;
}

// Whether the game reads the file, and what it skips.
int CheckBlockLayout(const std::string& path, const std::vector<uint8_t>& bytes, std::vector<Finding>* findings) {
    // r is computed before the size test but used only after that test passes.
    LayoutReport r = BlockFileLayout(bytes);
    if (bytes.size() < static_cast<size_t>(BlockFileHeaderBytes)) {
        AddFinding(findings, path, "", "shorter than the 312-byte header: the game refuses it", 1);
        return 0;
    }
    if (r.storedCount < 0) {
        AddFinding(findings, path, "", "negative block count " + std::to_string(r.storedCount) + ": the game refuses it", 1);
        return 0;
    }
    // Blocks past MaxBlocks are not needed, so a large count is judged only against the blocks
    // actually read.
    int needed = r.storedCount > MaxBlocks ? MaxBlocks : r.storedCount;
    int held = static_cast<int>((bytes.size() - BlockFileHeaderBytes) / BlockRecordBytes);
    if (held < needed) {
        AddFinding(findings, path, "", "count " + std::to_string(r.storedCount) + " announces more blocks than the file holds (" +
                   std::to_string(held) + "): the game refuses it", 1);
        return 0;
    }
    // The extra-bytes note is given only when the count is within the limit.
    if (r.storedCount > MaxBlocks) {
        AddFinding(findings, path, "", "count " + std::to_string(r.storedCount) + " above 160: blocks 160 and later are ignored", 1);
    } else if (r.extra > 0) {
        AddFinding(findings, path, "", std::to_string(r.extra) + " bytes after the last block are ignored", 0);
    }
    return 1;
}

// A face with no normal, or one whose normal points inward, makes the block
// contain no point: things pass through it.
void CheckBlockFaces(const std::string& path, int b, std::vector<Finding>* findings) {
    // c is the average of the block's corners, scaled by 0.1; each face plane below is tested
    // against this point.
    float c[3] = {0, 0, 0};
    for (int k = 0; k < CornersPerBlock; k++) {
        c[0] += blocks[b].cornerX[k] * 0.1f / CornersPerBlock;
        c[1] += blocks[b].cornerY[k] * 0.1f / CornersPerBlock;
        c[2] += blocks[b].cornerZ[k] * 0.1f / CornersPerBlock;
    }
    std::vector<int> zero, inward;
    for (int f = 0; f < FacesPerBlock; f++) {
        const float* p = facePlanes[b * FacesPerBlock + f];
        if (p[0] == 0.0f && p[1] == 0.0f && p[2] == 0.0f) {
            zero.push_back(f);
        } else if (!(p[0] * c[0] + p[1] * c[1] + p[2] * c[2] + p[3] < 0.0f)) {
            inward.push_back(f);
        }
    }
    std::string where = "block " + std::to_string(b);
    if (!zero.empty()) AddFinding(findings, path, where, FaceList(zero) + " with a zero normal (corners that coincide): the block is not solid", 1);
    if (!inward.empty()) AddFinding(findings, path, where, FaceList(inward) + " facing into the block (corners run the wrong way): the block is not solid", 1);
}

void CheckTextures(const MissionFiles& mission, std::vector<Finding>* findings) {
    for (int t = 0; t < BlockTextureCount; t++) {
        // Unused texture slots are skipped, so an unnamed or missing texture is reported only when
        // some face uses it.
        if (faceCountByTexture[t] == 0) continue;
        std::string where = "texture " + std::to_string(t);
        std::string uses = std::to_string(faceCountByTexture[t]) + " faces use it";
        if (blockTextureNames[t][0] == '\0') {
            AddFinding(findings, mission.blockPath, where, "no name, but " + uses + ": they are drawn untextured", 1);
            continue;
        }
        // Texture names are looked up in the block map's folder, as MissionFromMif or
        // MissionFromFolder set it.
        std::string texture = mission.textureFolder + blockTextureNames[t];
        char resolved[1024];
        // Only whether the path resolves matters; the resolved path itself is not used.
        if (!ResolveGamePath(texture.c_str(), resolved, sizeof resolved)) {
            AddFinding(findings, mission.blockPath, where, "\"" + texture + "\" not found (" + uses + ")", 1);
        }
    }
}

}  // namespace

int CheckBlockFile(const MissionFiles& mission, std::vector<Finding>* findings) {
    FileBytes file = ReadWholeFile(mission.blockPath);
    if (!file.ok) {
        AddFinding(findings, mission.blockPath, "", "cannot be opened", 1);
        return 0;
    }
    if (!CheckBlockLayout(mission.blockPath, file.bytes, findings)) return 0;
    // From here on, the checks read the game tables that LoadMapForTool fills, so they must come
    // after it.
    if (!LoadMapForTool(mission.blockPath)) return 0;
    for (int b = 0; b < blockCount; b++) CheckBlockFaces(mission.blockPath, b, findings);
    CheckTextures(mission, findings);
    // 1 means the tables hold this map, even when faces or textures produced findings.
    return 1;
}
