/*
 * Tests WAV decoding and gain. Wav assembles RIFF files byte by byte from a WavSpec. DecodeWav
 * must accept 8- and 16-bit PCM and refuse other formats, channel counts, chunk orders and
 * malformed bytes. ApplyGain scales samples by a decibel amount around their silent middle and
 * clips them at the ends of their range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wav_sound.h"

using namespace vantorra::platform;
using Bytes = std::vector<uint8_t>;

namespace {

// Built as a string: GCC 12 at -O3 warns falsely on byte vectors grown piece by piece.
void Put32(std::string& b, uint32_t v) {
  // Writes the lowest byte first, so 16 becomes 10 00 00 00.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
}
void Put16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v));
  b.push_back(static_cast<char>(v >> 8));
}

// Three unsigned 8-bit samples: 128 is the silent middle, with one sample above it and one below
// it.
Bytes ThreeSamples() {
  Bytes samples(3, 128);
  samples[1] = 200;
  samples[2] = 56;
  return samples;
}

struct WavSpec {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 11025;
  uint16_t bits = 8;
  Bytes data = ThreeSamples();
  bool extraChunkFirst = false;      // an odd-sized chunk before "fmt "
  int64_t dataSizeOverride = -1;     // a header that promises more than the file holds
  bool dataBeforeFormat = false;
};

// Builds a 16-byte "fmt " chunk, a "data" chunk, and a LIST chunk of 3 bytes plus a pad byte. The
// RIFF size counts every byte after its own size field, "WAVE" included.
Bytes Wav(const WavSpec& spec) {
  std::string fmt = "fmt ", data = "data", list = "LIST";
  Put32(fmt, 16);
  Put16(fmt, spec.format);
  Put16(fmt, spec.channels);
  Put32(fmt, spec.rate);
  // For the default spec, 11025 Hz mono 8-bit gives 11025 bytes a second and 1 byte a frame. With
  // no channels, both values are 0.
  Put32(fmt, spec.rate * spec.channels * spec.bits / 8);
  Put16(fmt, static_cast<uint16_t>(spec.channels * spec.bits / 8));
  Put16(fmt, spec.bits);
  Put32(data, spec.dataSizeOverride >= 0 ? static_cast<uint32_t>(spec.dataSizeOverride)
                                         : static_cast<uint32_t>(spec.data.size()));
  data.append(spec.data.begin(), spec.data.end());
  Put32(list, 3);
  list.append("abc", 3);
  list.push_back('\0');  // padded to even

  std::string body = "WAVE";
  if (spec.extraChunkFirst) body += list;
  body += spec.dataBeforeFormat ? data + fmt : fmt + data;
  std::string file = "RIFF";
  Put32(file, static_cast<uint32_t>(body.size()));
  file += body;
  return Bytes(file.begin(), file.end());
}

}  // namespace

TEST(WavSound, DecodesPcmAndRefusesWhatItCannotPlay) {
  struct Case {
    std::string name;
    WavSpec spec;
    bool decodes;
    size_t sampleBytes;
  };
  WavSpec stereo16;
  stereo16.channels = 2;
  stereo16.bits = 16;
  // At 4 bytes a frame for 16-bit stereo, ten bytes make two frames plus 2 bytes over, so decoding
  // keeps 8.
  stereo16.data.assign(10, 0);  // two whole frames and a torn one
  for (size_t i = 0; i < stereo16.data.size(); i += 2) stereo16.data[i] = static_cast<uint8_t>(i / 2 + 1);
  WavSpec padded;
  padded.extraChunkFirst = true;
  WavSpec cutShort;
  // The header claims 1000 data bytes while only 3 follow, and decoding keeps the 3.
  cutShort.dataSizeOverride = 1000;
  WavSpec floats;
  floats.format = 3;
  floats.bits = 32;
  WavSpec bits24;
  bits24.bits = 24;
  WavSpec noChannels;
  noChannels.channels = 0;
  WavSpec dataFirst;
  dataFirst.dataBeforeFormat = true;
  const Case cases[] = {
      {"8-bit mono", WavSpec{}, true, 3},
      {"16-bit stereo keeps whole frames", stereo16, true, 8},
      {"an odd chunk before the format is skipped with its pad byte", padded, true, 3},
      {"a data chunk cut short keeps what there is", cutShort, true, 3},
      {"IEEE float", floats, false, 0},
      {"24-bit", bits24, false, 0},
      {"no channels", noChannels, false, 0},
      {"data before format", dataFirst, false, 0},
  };
  for (const Case& c : cases) {
    // The format fields are compared only when decoding is expected to succeed.
    const auto sound = DecodeWav(Wav(c.spec));
    EXPECT_EQ(sound.has_value(), c.decodes) << c.name;
    if (sound) {
      EXPECT_EQ(sound->samples.size(), c.sampleBytes) << c.name;
      EXPECT_EQ(sound->channels, c.spec.channels) << c.name;
      EXPECT_EQ(sound->bitsPerSample, c.spec.bits) << c.name;
      EXPECT_EQ(sound->sampleRate, static_cast<int>(c.spec.rate)) << c.name;
    }
  }
}

TEST(WavSound, RefusesBytesThatAreNoWaveFile) {
  const Bytes tooShort = {'R', 'I', 'F', 'F'};
  Bytes truncatedFormat = Wav(WavSpec{});
  // The 30 bytes end inside the fmt chunk: 12 bytes of RIFF header and 8 of chunk header leave
  // only 10 of its 16 body bytes.
  truncatedFormat.resize(30);
  Bytes notWave = Wav(WavSpec{});
  // Offset 8 is the first byte of "WAVE", so the form type no longer matches.
  notWave[8] = 'A';
  for (const Bytes& bytes : {Bytes{}, tooShort, truncatedFormat, notWave}) EXPECT_FALSE(DecodeWav(bytes).has_value());
}

TEST(WavSound, GainScalesAroundTheMiddleAndClips) {
  struct Case {
    float decibels;
    Bytes in8, out8;
    std::vector<int16_t> in16, out16;
  };
  // 8-bit samples scale around 128 and 16-bit samples around 0. At +6 dB the factor is about
  // 1.995: 100 lies 28 below 128 and becomes about 56 below, giving 72, while 1000 becomes 1995
  // and 20000 clips to 32767. At -10 dB the factor is about 0.316: 228 lies 100 above and becomes
  // 160. At -30000 dB everything becomes silence.
  const Case cases[] = {
      {0, {0, 128, 255}, {0, 128, 255}, {-32768, 0, 32767}, {-32768, 0, 32767}},
      {6, {100, 128, 150, 250}, {72, 128, 172, 255}, {1000, -1000, 20000, -20000}, {1995, -1995, 32767, -32768}},
      {-10, {28, 128, 228}, {96, 128, 160}, {10000, -10000}, {3162, -3162}},
      {-30000, {0, 128, 255}, {128, 128, 128}, {32767, -32768, 5}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    PcmSound eight{1, 11025, 8, c.in8};
    ApplyGain(eight, c.decibels);
    EXPECT_EQ(eight.samples, c.out8) << c.decibels << " dB, 8 bit";

    PcmSound sixteen{1, 11025, 16, {}};
    for (int16_t v : c.in16) {
      // 16-bit samples are stored low byte first.
      sixteen.samples.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
      sixteen.samples.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    ApplyGain(sixteen, c.decibels);
    std::vector<int16_t> out;
    for (size_t i = 0; i + 1 < sixteen.samples.size(); i += 2)
      out.push_back(static_cast<int16_t>(sixteen.samples[i] | (sixteen.samples[i + 1] << 8)));
    EXPECT_EQ(out, c.out16) << c.decibels << " dB, 16 bit";
  }
}
