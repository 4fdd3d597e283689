// The fold table of code page 437 and the whole-text folds.
#include "records/name_fold.h"

#include <array>

namespace vorna {
namespace {

struct Base {
  unsigned char byte;
  const char* text;
};

// Every CP437 letter with a diacritic (and the ligatures) and the letters it compares as.
constexpr Base kAccented[] = {
    {0x80, "c"}, {0x81, "u"}, {0x82, "e"}, {0x83, "a"},  {0x84, "a"},  {0x85, "a"}, {0x86, "a"},
    {0x87, "c"}, {0x88, "e"}, {0x89, "e"}, {0x8A, "e"},  {0x8B, "i"},  {0x8C, "i"}, {0x8D, "i"},
    {0x8E, "a"}, {0x8F, "a"}, {0x90, "e"}, {0x91, "ae"}, {0x92, "ae"}, {0x93, "o"}, {0x94, "o"},
    {0x95, "o"}, {0x96, "u"}, {0x97, "u"}, {0x98, "y"},  {0x99, "o"},  {0x9A, "u"}, {0x9F, "f"},
    {0xA0, "a"}, {0xA1, "i"}, {0xA2, "o"}, {0xA3, "u"},  {0xA4, "n"},  {0xA5, "n"}, {0xE1, "ss"},
};

std::array<FoldedByte, 256> makeTable() {
  std::array<FoldedByte, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = {{static_cast<char>(b), 0}, 1, false};
  for (int b = 'A'; b <= 'Z'; ++b) table[b].text[0] = static_cast<char>(b - 'A' + 'a');
  for (const Base& a : kAccented) {
    FoldedByte& f = table[a.byte];
    f.text[0] = a.text[0];
    f.text[1] = a.text[1];
    f.length = a.text[1] == '\0' ? 1 : 2;
  }
  table['.'].length = 0;
  table['\''].length = 0;
  // 0xFF is the no-break space.
  for (const unsigned char s : {' ', '-', '\xFF'}) table[s] = {{' ', 0}, 1, true};
  return table;
}

const std::array<FoldedByte, 256> kTable = makeTable();

bool isWord(std::string_view folded, std::size_t at, std::string_view word) {
  return folded.compare(at, word.size(), word) == 0 &&
         (at + word.size() == folded.size() || folded[at + word.size()] == ' ');
}

}  // namespace

const FoldedByte& foldByte(unsigned char byte) { return kTable[byte]; }

std::string foldName(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  bool pendingBlank = false;
  for (const char c : cp437) {
    const FoldedByte& f = kTable[static_cast<unsigned char>(c)];
    if (f.separator) {
      pendingBlank = true;
      continue;
    }
    if (f.length == 0) continue;
    if (pendingBlank && !out.empty()) out += ' ';
    pendingBlank = false;
    out.append(f.text, f.length);
  }
  return out;
}

std::string foldPlaceName(std::string_view cp437) {
  const std::string folded = foldName(cp437);
  std::string out;
  out.reserve(folded.size() + 8);
  for (std::size_t at = 0; at < folded.size();) {
    std::size_t end = folded.find(' ', at);
    if (end == std::string::npos) end = folded.size();
    if (isWord(folded, at, "st"))
      out += "saint";
    else if (isWord(folded, at, "mt"))
      out += "mount";
    else
      out.append(folded, at, end - at);
    if (end < folded.size()) out += ' ';
    at = end + 1;
  }
  return out;
}

}  // namespace vorna
