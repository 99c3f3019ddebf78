/*
 * Serialises samples as a RIFF/WAVE file: a 44-byte header, then the data, with numbers passed
 * through Put16 and Put32 so that bytes go out low first on any machine.
 */
#include "tools/assets/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace assets {

namespace {
void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool WriteWav(const std::string& path, const Wave& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first eight bytes: 100 samples make 200 data bytes, so 236
  // goes here.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
  Put16(out, 2);   // block align
  Put16(out, 16);  // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  // Flushing here lets a late write error reach the result.
  return static_cast<bool>(out.flush());
}

}  // namespace assets
