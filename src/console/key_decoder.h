// Turns the bytes a terminal sends into the keys the program takes.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// A key as the bytes give it. End is Ctrl-C or Ctrl-D; Redraw is Ctrl-L; Escape is
// the Escape key alone. Escape sequences (cursor and function keys, focus and paste
// reports, Alt with a key) and other control keys give no key at all.
struct DecodedKey {
  enum class Kind { Character, Enter, Backspace, End, Redraw, Escape };
  Kind kind = Kind::Character;
  char32_t ch = 0;  // for Character
  bool operator==(const DecodedKey&) const = default;
};

// Typed text is UTF-8; a broken or over-long character is U+FFFD (which the line
// editor refuses like any character it cannot store), and the byte that broke it
// starts the next key. Whether an Escape stands alone, or a character was cut off,
// only the timing tells: the caller says so with flush() when no byte follows soon.
class KeyDecoder {
 public:
  // Takes one byte; the keys it completes go to the back of `out`.
  void push(unsigned char byte, std::deque<DecodedKey>& out);
  // No further byte came: ends a pending Escape, sequence or character.
  void flush(std::deque<DecodedKey>& out);
  // True between keys; otherwise the caller should flush when no byte follows soon.
  bool idle() const { return state_ == State::Ground; }

 private:
  enum class State { Ground, Escape, Sequence, Character };
  // A byte between keys.
  void ground(unsigned char byte, std::deque<DecodedKey>& out);
  void startCharacter(unsigned char lead, bool swallow, std::deque<DecodedKey>& out);
  State state_ = State::Ground;
  std::string character_;  // the bytes of a character so far
  std::size_t characterLength_ = 0;
  bool swallow_ = false;  // the character comes with Alt: no text
};

// Every key of a burst of bytes (flushed at its end).
std::vector<DecodedKey> decodeKeys(std::string_view bytes);

}  // namespace vorna
