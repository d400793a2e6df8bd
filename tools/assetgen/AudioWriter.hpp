#pragma once
// Encoders for mono float samples in [-1, 1]. Each writes the whole file or throws.
#include <string>
#include <vector>

namespace assetgen {

void writeWav(const std::string& path, const std::vector<float>& samples, int rate);
void writeMp3(const std::string& path, const std::vector<float>& samples, int rate);
void writeOgg(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace assetgen
