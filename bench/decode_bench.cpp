// Decoding one poll (the 0x4000- and 0x2000-byte images) into a snapshot, beside a bare decoder
// of 120 plain fields as the baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "simlink/poll_image.h"
#include "simlink/snapshot.h"
#include "simlink/snapshot_decode.h"

namespace vantorra {
namespace {

struct Images {
  std::vector<Byte> fsuipc = std::vector<Byte>(kFsuipcBlockSize);
  std::vector<Byte> tcas = std::vector<Byte>(kTcasBlockSize);

  Byte* At(Long offset) {
    return offset >= kTcasBlockOffset ? &tcas[offset - kTcasBlockOffset] : &fsuipc[offset - kFsuipcBlockOffset];
  }
  void Put(Long offset, const void* data, size_t size) { std::memcpy(At(offset), data, size); }
  void Text(Long offset, const std::string& text) { Put(offset, text.c_str(), text.size() + 1); }
};

// An airborne airliner with a full air-traffic table and its usual texts.
Images TypicalFlight(bool onGround) {
  Images images;
  std::mt19937 random(7);
  // Plausible words across the whole range of read fields.
  for (Long offset = 0x0020; offset < 0x3400; offset += 2) {
    const auto word = static_cast<uint16_t>(random() % 20000);
    images.Put(offset, &word, 2);
  }
  const Byte ground = onGround ? 1 : 0;
  images.Put(0x0366, &ground, 1);
  images.Text(0x3C00, "C:\\FSX\\SimObjects\\Airplanes\\B737_800\\B737_800.air");
  images.Text(0x3D00, "Boeing 737-800 Paint1");
  images.Text(0x3000, "ILBE");
  images.Text(0x3006, "BERLIN ILS RWY 25");
  images.Text(0x303E, "BR");
  images.Text(0x3130, "123");
  images.Text(0x313C, "N737BA");
  images.Text(0x3148, "Skyline");
  images.Text(0x3160, "Boeing");
  images.Text(0x0130, "C:\\Flight Plans\\EGLL to EDDT.PLN");
  for (Long table : {0xE080, 0xF080}) {
    const auto last = static_cast<uint16_t>(table + 40 * 94);
    images.Put(table - 2, &last, 2);
    for (int slot = 0; slot < 95; ++slot) {
      const Long start = table + 40 * slot;
      const float latitude = 52.0f + slot * 0.01f, longitude = 13.0f - slot * 0.01f, altitude = 3000.0f + slot;
      images.Put(start + 4, &latitude, 4);
      images.Put(start + 8, &longitude, 4);
      images.Put(start + 12, &altitude, 4);
      images.Text(start + 22, "ABC" + std::to_string(100 + slot));
    }
  }
  return images;
}

// Every byte random: long texts everywhere, floats of every kind.
Images RandomBytes() {
  Images images;
  std::mt19937 random(11);
  for (Byte& b : images.fsuipc) b = static_cast<Byte>(random());
  for (Byte& b : images.tcas) b = static_cast<Byte>(random());
  return images;
}

void BM_DecodeSnapshot(benchmark::State& state, Images images) {
  SimSnapshot snapshot;
  for (auto _ : state) {
    DecodeSnapshot(images.fsuipc.data(), images.tcas.data(), snapshot);
    benchmark::DoNotOptimize(snapshot);
  }
}
BENCHMARK_CAPTURE(BM_DecodeSnapshot, airborne, TypicalFlight(false));
BENCHMARK_CAPTURE(BM_DecodeSnapshot, on_ground, TypicalFlight(true));
BENCHMARK_CAPTURE(BM_DecodeSnapshot, random_bytes, RandomBytes());

// The baseline: 120 words read and scaled into plain fields, nothing else.
void BM_BareDecoder120Fields(benchmark::State& state) {
  const Images images = TypicalFlight(false);
  Long offsets[120];
  for (int i = 0; i < 120; ++i) offsets[i] = 0x0200 + 24 * i;
  struct Plain {
    Long value[120];
  } plain;
  for (auto _ : state) {
    for (int i = 0; i < 120; ++i)
      plain.value[i] = static_cast<Long>(std::nearbyint(ReadU16(&images.fsuipc[offsets[i] - kFsuipcBlockOffset]) * 3.281));
    benchmark::DoNotOptimize(plain);
  }
}
BENCHMARK(BM_BareDecoder120Fields);

}  // namespace
}  // namespace vantorra
