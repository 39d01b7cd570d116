// A small software renderer to look at the models with their pictures, the
// way the game shows them (front faces only, textured), for people checking
// the data set: torvane-gen --preview DIR.
#pragma once

#include <string>
#include <vector>

#include "image.h"
#include "mesh.h"

namespace gen {

// Draws the mesh seen from yaw (0 looks at its front, from -z) and pitch
// (positive looks down on it), fitted into a square picture.
Image RenderPreview(const Mesh& mesh, const Image* texture, float yaw, float pitch, int size);
// Several meshes, each with its picture, in one picture.
struct PreviewPart {
    Mesh mesh;
    const Image* texture;
};
Image RenderPreviewParts(const std::vector<PreviewPart>& parts, float yaw, float pitch, int size);
// Writes preview sheets of the models found under `gameFolder` into `folder`; returns failures.
int WritePreviews(const std::string& gameFolder, const std::string& folder);

}  // namespace gen
