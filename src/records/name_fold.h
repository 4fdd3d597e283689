// Names compared as a reader means them: case, accents, punctuation and blanks folded away.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorna {

// One CP437 byte as it takes part in a comparison: up to two characters (æ → "ae",
// ß → "ss"), none for the marks that are dropped ('.' and '\''), or a separator (a
// blank, '-'), which folds with its neighbours into one blank between words.
struct FoldedByte {
  char text[2];
  unsigned char length;
  bool separator;
};

// The table behind every fold; A–Z and every accented letter give their small base letter.
const FoldedByte& foldByte(unsigned char byte);

// The text folded: small letters without accents, '.' and '\'' dropped, '-' and runs of
// blanks made one blank, no blank at either end. Every other byte stays itself.
std::string foldName(std::string_view cp437);

// foldName, and the words "st" and "mt" written out as "saint" and "mount", as the
// country and alias files abbreviate them.
std::string foldPlaceName(std::string_view cp437);

// Whether `stored`, folded as foldName folds it, begins with `folded` (a foldName result).
// Folds on the fly and allocates nothing, for scans over many records. An empty
// `folded` begins every name.
inline bool beginsFolded(std::string_view stored, std::string_view folded) {
  std::size_t k = 0;
  bool pendingBlank = false;
  for (const char c : stored) {
    if (k == folded.size()) return true;
    const FoldedByte& f = foldByte(static_cast<unsigned char>(c));
    if (f.separator) {
      pendingBlank = true;
      continue;
    }
    if (f.length == 0) continue;
    if (pendingBlank && k != 0) {
      if (folded[k] != ' ') return false;
      if (++k == folded.size()) return true;
    }
    pendingBlank = false;
    for (unsigned char i = 0; i < f.length; ++i) {
      if (k == folded.size()) return true;
      if (folded[k++] != f.text[i]) return false;
    }
  }
  return k == folded.size();
}

}  // namespace vorna
