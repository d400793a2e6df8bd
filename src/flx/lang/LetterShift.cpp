// The letter-shift pair of the string module.
#include "eng/core/Random.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/lang/String.hpp"

namespace fl::string {
namespace {

char shiftedByte(unsigned char byte, int shift) {
  int v = int{byte} + shift;
  if (v < 0 || v > 255) throw ProgrammingError("shifted byte out of range");
  return static_cast<char>(v);
}

}  // namespace

std::string encrypt(std::string_view text, std::optional<int> shift) {
  const int s = shift ? *shift : eng::random(eng::Stream::Cosmetic).range(1, 9);
  // The marker carries the shift to decrypt: 3 gives 'D', and 'D' - 'A' is 3 again. A shift
  // outside -65..190 raises here, even for an empty text.
  std::string out(1, shiftedByte('A', s));
  for (char c : text)
    out += shiftedByte(static_cast<unsigned char>(c), s);
  return out;
}

std::string decrypt(std::string_view text) {
  if (text.empty()) throw ProgrammingError("decrypt of an empty text");
  // Can be negative: a text encrypted with -2 starts with '?' (63 - 65 = -2), and the loop then
  // adds 2 to each byte.
  const int s = static_cast<unsigned char>(text[0]) - 'A';
  std::string out;
  for (char c : text.substr(1))
    out += shiftedByte(static_cast<unsigned char>(c), -s);
  return out;
}

}  // namespace fl::string
