/*
 * Turns mono float samples into WAV, MP3 or Ogg Vorbis files. The WAV and MP3 paths first convert
 * samples to 16-bit integers through pcm, while the Vorbis path hands the floats to its encoder as
 * they are. WAV and Ogg output is streamed into the opened file; MP3 is encoded fully in memory
 * first. All three open their file through openOut and check the stream after writing.
 */
#include "AudioWriter.hpp"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "ImageWriter.hpp"

namespace assetgen {

namespace {
// The folders come first because ofstream doesn't create missing directories.
std::ofstream openOut(const std::string& path) {
  makeParentDirs(path);
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  return out;
}

// The clamp keeps loud samples from wrapping round to the opposite sign. The scale is symmetric: 1
// gives 32767 and -1 gives -32767.
int16_t pcm(float v) {
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767));
}

// WAV fields are little-endian, so bytes are shifted out lowest first, whatever the host's byte
// order.
void put32(std::ofstream& o, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    o.put(static_cast<char>((v >> (8 * i)) & 255));
}
void put16(std::ofstream& o, uint16_t v) {
  o.put(static_cast<char>(v & 255));
  o.put(static_cast<char>(v >> 8));
}
}  // namespace

void writeWav(const std::string& path, const std::vector<float>& s, int rate) {
  std::ofstream o = openOut(path);
  // Two bytes per mono sample. The RIFF size counts all that follows it, 36 header bytes plus the
  // data: 100 samples give 200 data bytes, a RIFF size of 236 and a file of 244 bytes.
  uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
  o.write("RIFF", 4);
  put32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  // The format block is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes per
  // sample frame, bits per sample. Order and widths are fixed by the format.
  put32(o, 16);
  put16(o, 1);
  put16(o, 1);
  put32(o, rate);
  put32(o, rate * 2);
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, bytes);
  for (float v : s)
    put16(o, static_cast<uint16_t>(pcm(v)));
  if (!o) throw std::runtime_error("cannot write " + path);
}

void writeMp3(const std::string& path, const std::vector<float>& s, int rate) {
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, rate);
  lame_set_out_samplerate(lame, rate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 5);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    throw std::runtime_error("lame setup failed");
  }
  std::vector<short> in(s.size());
  std::transform(s.begin(), s.end(), in.begin(), pcm);
  // LAME's worst case for one encode call is 1.25 bytes per sample plus 7200; the extra 16384
  // leaves room for the flush that appends to the same buffer.
  std::vector<unsigned char> out(in.size() * 5 / 4 + 7200 + 16384);
  int n = lame_encode_buffer(lame, in.data(), in.data(), static_cast<int>(in.size()), out.data(),
                             static_cast<int>(out.size()));
  if (n < 0) {
    lame_close(lame);
    throw std::runtime_error("mp3 encoding failed: " + path);
  }
  // The encoder still holds buffered frames here; without the flush the end of the sound would be
  // lost.
  int m = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
  lame_close(lame);
  // Opened only after encoding, so a failed encode leaves an existing file untouched.
  std::ofstream o = openOut(path);
  o.write(reinterpret_cast<const char*>(out.data()), n + std::max(0, m));
  if (!o) throw std::runtime_error("cannot write " + path);
}

void writeOgg(const std::string& path, const std::vector<float>& s, int rate) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, 0.3f) != 0)
    throw std::runtime_error("vorbis setup failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x56414e54);  // a fixed serial keeps the bytes reproducible
  std::ofstream o = openOut(path);
  auto writePage = [&](const ogg_page& p) {
    o.write(reinterpret_cast<const char*>(p.header), p.header_len);
    o.write(reinterpret_cast<const char*>(p.body), p.body_len);
  };
  ogg_packet h, hc, hcode;
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  ogg_page page;
  // Flushing forces the three header packets out now, so audio starts on a fresh page as Vorbis in
  // Ogg requires.
  while (ogg_stream_flush(&os, &page))
    writePage(page);
  const size_t chunk = 4096;
  for (size_t pos = 0;; pos += chunk) {
    // The last pass has n = 0, which tells the encoder the stream has ended; the inner loops then
    // drain what remains before the break. 5000 samples go in as 4096, 904 and 0, and empty input
    // goes straight to the end mark.
    size_t n = pos < s.size() ? std::min(chunk, s.size() - pos) : 0;
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::copy(s.begin() + pos, s.begin() + pos + n, buf[0]);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet p;
      while (vorbis_bitrate_flushpacket(&vd, &p)) {
        ogg_stream_packetin(&os, &p);
        // A page points into the stream's own memory, so it is written before the next call on the
        // stream.
        while (ogg_stream_pageout(&os, &page))
          writePage(page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&os, &page))
    writePage(page);
  // Torn down in reverse order of set-up, because the block and the analysis state refer to
  // vorbis_info.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  if (!o) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
