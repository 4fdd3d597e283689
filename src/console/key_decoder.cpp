// The key decoder.
#include "console/key_decoder.h"

#include "records/cp437.h"

namespace vorna {
namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::size_t lengthFromLead(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a continuation byte or no lead at all
}

}  // namespace

void KeyDecoder::startCharacter(unsigned char lead, bool swallow, std::deque<DecodedKey>& out) {
  characterLength_ = lengthFromLead(lead);
  if (characterLength_ == 1) {
    if (!swallow) out.push_back({DecodedKey::Kind::Character, kReplacement});
    state_ = State::Ground;
    return;
  }
  character_.assign(1, static_cast<char>(lead));
  swallow_ = swallow;
  state_ = State::Character;
}

void KeyDecoder::push(unsigned char byte, std::deque<DecodedKey>& out) {
  switch (state_) {
    case State::Character:
      if (!isContinuation(byte)) {
        flush(out);
        break;  // the byte begins a key of its own
      }
      character_ += static_cast<char>(byte);
      if (character_.size() < characterLength_) return;
      if (!swallow_) {
        char32_t ch = 0;
        // decodeUtf8 refuses over-long forms and surrogates.
        if (decodeUtf8(character_, ch) != character_.size()) ch = kReplacement;
        out.push_back({DecodedKey::Kind::Character, ch});
      }
      state_ = State::Ground;
      return;
    case State::Escape:
      if (byte == '[' || byte == 'O') {
        state_ = State::Sequence;  // CSI or SS3: parameters, then a final byte
        return;
      }
      if (byte >= 0x80) {
        startCharacter(byte, true, out);  // Alt with a character
        return;
      }
      if (byte >= 0x20 && byte != 0x7F) {
        state_ = State::Ground;  // Alt with a key
        return;
      }
      flush(out);  // a control key after a lone Escape
      break;
    case State::Sequence:
      if (byte >= 0x20 && byte < 0x40) return;  // parameters and intermediates
      state_ = State::Ground;
      if (byte >= 0x40 && byte < 0x7F) return;  // the final byte
      break;                                    // broken off: the byte is a key
    case State::Ground:
      break;
  }

  ground(byte, out);
}

void KeyDecoder::ground(unsigned char byte, std::deque<DecodedKey>& out) {
  if (byte == kEscape) {
    state_ = State::Escape;
  } else if (byte == 3 || byte == 4) {
    out.push_back({DecodedKey::Kind::End, 0});
  } else if (byte == 12) {
    out.push_back({DecodedKey::Kind::Redraw, 0});
  } else if (byte == '\r' || byte == '\n') {
    out.push_back({DecodedKey::Kind::Enter, 0});
  } else if (byte == 0x7F || byte == 8) {
    out.push_back({DecodedKey::Kind::Backspace, 0});
  } else if (byte >= 0x80) {
    startCharacter(byte, false, out);
  } else if (byte >= 0x20) {
    out.push_back({DecodedKey::Kind::Character, byte});
  }
}

void KeyDecoder::flush(std::deque<DecodedKey>& out) {
  if (state_ == State::Escape) out.push_back({DecodedKey::Kind::Escape, 0});
  if (state_ == State::Character && !swallow_) out.push_back({DecodedKey::Kind::Character, kReplacement});
  state_ = State::Ground;
}

std::vector<DecodedKey> decodeKeys(std::string_view bytes) {
  KeyDecoder decoder;
  std::deque<DecodedKey> keys;
  for (char c : bytes) decoder.push(static_cast<unsigned char>(c), keys);
  decoder.flush(keys);
  return {keys.begin(), keys.end()};
}

}  // namespace vorna
