#pragma once
// PCM WAV files as the instructor's voice is shipped: 8-bit unsigned or 16-bit signed
// little-endian samples, any channel count and rate. Other encodings are not decoded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vantorra::platform {

struct PcmSound {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // 8 or 16
  std::vector<uint8_t> samples;  // the data chunk, whole frames only
};

// The sound of a RIFF/WAVE file's bytes; nothing when they are not PCM of 8 or 16 bits.
std::optional<PcmSound> DecodeWav(const std::vector<uint8_t>& bytes);
// The sound of the file; nothing when it cannot be read or does not decode.
std::optional<PcmSound> ReadWavFile(const std::filesystem::path& file);

// Scales every sample by a gain in dB, clipping at the sample's range; a very low gain
// (the instructor's -30000 dB) leaves silence.
void ApplyGain(PcmSound& sound, float decibels);

}  // namespace vantorra::platform
