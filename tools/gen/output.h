// Writing the generated files under the output folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"
#include "mesh.h"

namespace gen {

// The folder everything is written under, and the count of files that failed.
struct OutputFolder {
    std::string root;
    int failures = 0;
    int written = 0;
};

// relativePath uses "/"; missing folders are created.
void WriteBytes(OutputFolder& out, const std::string& relativePath, const std::vector<uint8_t>& bytes);
void WriteText(OutputFolder& out, const std::string& relativePath, const std::string& text);
void WriteBmp(OutputFolder& out, const std::string& relativePath, const Image& image);
void WriteDds(OutputFolder& out, const std::string& relativePath, const Image& image);
void WriteMesh(OutputFolder& out, const std::string& relativePath, const Mesh& mesh);
// Mono 16-bit PCM; samples -1..1 are clipped.
void WriteWav(OutputFolder& out, const std::string& relativePath, const std::vector<float>& samples, int sampleRate);

}  // namespace gen
