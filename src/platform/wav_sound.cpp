/*
 * Decodes RIFF/WAVE bytes into a PcmSound. It walks the chunks from offset 12, takes the format
 * from the "fmt " chunk and the samples from the first "data" chunk after it. ReadWavFile loads a
 * whole file and hands its bytes to DecodeWav. ApplyGain then scales the decoded samples in place,
 * working by the sound's bit depth.
 */
#include "platform/wav_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace vantorra::platform {
namespace {

constexpr uint16_t kPcmFormat = 1;

// Little-endian reads. The top byte is widened to uint32_t first, so shifting it by 24 does not go
// through signed int.
uint32_t Little32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Little16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool TagIs(const uint8_t* p, std::string_view tag) { return std::memcmp(p, tag.data(), 4) == 0; }

}  // namespace

std::optional<PcmSound> DecodeWav(const std::vector<uint8_t>& bytes) {
  // The 12-byte header is "RIFF", a size and "WAVE". Its size field is never used; the chunk walk
  // is bounded by the vector's size instead.
  if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE")) return std::nullopt;

  PcmSound sound;
  bool haveFormat = false;
  size_t pos = 12;
  // Each chunk starts with an 8-byte header: a tag and a 32-bit body size. When fewer than 8 bytes
  // remain, or no data chunk ever appears, the result is nothing.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    const uint64_t size = Little32(chunk + 4);
    const size_t bodyStart = pos + 8;
    const size_t available = bytes.size() - bodyStart;
    if (TagIs(chunk, "fmt ")) {
      // The first 16 body bytes hold the format tag at 0, channels at 2, rate at 4 and bits at 14.
      // The byte rate and block align between them are not read.
      if (size < 16 || available < 16) return std::nullopt;
      const uint8_t* body = chunk + 8;
      if (Little16(body) != kPcmFormat) return std::nullopt;
      sound.channels = Little16(body + 2);
      sound.sampleRate = static_cast<int>(Little32(body + 4));
      sound.bitsPerSample = Little16(body + 14);
      if (sound.channels < 1 || sound.sampleRate < 1) return std::nullopt;
      if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) return std::nullopt;
      haveFormat = true;
    } else if (TagIs(chunk, "data")) {
      // A data chunk that comes before any fmt chunk is rejected, because its frame size is
      // unknown.
      if (!haveFormat) return std::nullopt;
      // A file cut short keeps what it has, in whole frames.
      const size_t frameBytes = static_cast<size_t>(sound.channels) * (sound.bitsPerSample / 8);
      size_t length = static_cast<size_t>(std::min<uint64_t>(size, available));
      // Example: 16-bit stereo has frameBytes 4. A declared size of 1000 with only 999 bytes
      // present keeps 999 - 3 = 996.
      length -= length % frameBytes;
      sound.samples.assign(bytes.begin() + bodyStart, bytes.begin() + bodyStart + length);
      return sound;
    }
    // Example: a 7-byte chunk at pos 12 is followed by a pad byte, so the next chunk starts at 12
    // + 8 + 7 + 1 = 28.
    pos = bodyStart + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

std::optional<PcmSound> ReadWavFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return DecodeWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void ApplyGain(PcmSound& sound, float decibels) {
  if (decibels == 0) return;
  // factor = 10^(dB/20), so +6 dB gives about 1.995 and -6 dB about 0.501. At -30000 dB the power
  // underflows to 0, which leaves 8-bit samples at 128 and 16-bit samples at 0.
  const double factor = std::pow(10.0, decibels / 20.0);
  if (sound.bitsPerSample == 8) {
    for (uint8_t& sample : sound.samples) {
      // 8-bit samples are unsigned and centred on 128. Example: 200 at factor 2 gives 72*2 + 128 =
      // 272, which clamps to 255.
      const double scaled = std::round((sample - 128) * factor) + 128;
      sample = static_cast<uint8_t>(std::clamp(scaled, 0.0, 255.0));
    }
    return;
  }
  // Steps through 16-bit samples two bytes at a time. A trailing odd byte, if any, is left as it
  // is.
  for (size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
    const auto value = static_cast<int16_t>(Little16(&sound.samples[i]));
    const double scaled = std::clamp(std::round(value * factor), -32768.0, 32767.0);
    // Passes through int16_t to get the two's-complement bits, then writes them back low byte
    // first.
    const auto result = static_cast<uint16_t>(static_cast<int16_t>(scaled));
    sound.samples[i] = static_cast<uint8_t>(result & 0xFF);
    sound.samples[i + 1] = static_cast<uint8_t>(result >> 8);
  }
}

}  // namespace vantorra::platform
