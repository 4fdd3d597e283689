// Bytes from the terminal in, keys out.
#include "console/key_decoder.h"

#include <gtest/gtest.h>

namespace vorna {
namespace {

using Kind = DecodedKey::Kind;

DecodedKey ch(char32_t c) { return {Kind::Character, c}; }
const DecodedKey kEnter{Kind::Enter, 0}, kBackspace{Kind::Backspace, 0}, kEnd{Kind::End, 0}, kRedraw{Kind::Redraw, 0},
    kEscape{Kind::Escape, 0};
const DecodedKey kBroken = ch(0xFFFD);

TEST(KeyDecoder, Table) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<DecodedKey> keys;
  };
  const Case cases[] = {
      {"ASCII text", "Ab 1", {ch('A'), ch('b'), ch(' '), ch('1')}},
      {"two- three- and four-byte characters", "\xC3\xA9\xE2\x94\x80\xF0\x9F\x98\x80", {ch(U'é'), ch(U'─'), ch(U'😀')}},
      {"a character CP437 lacks still arrives (the line editor refuses it)", "\xE2\x82\xAC", {ch(U'€')}},
      {"Enter as CR or LF, Backspace as DEL or BS", "\r\n\x7F\x08", {kEnter, kEnter, kBackspace, kBackspace}},
      {"Ctrl-C and Ctrl-D end, Ctrl-L redraws", "\x03\x04\x0C", {kEnd, kEnd, kRedraw}},
      {"other control keys are nothing", "\x01\x09\x1A", {}},
      {"a lone Escape", "\x1B", {kEscape}},
      {"Escape before a control key", "\x1B\x03", {kEscape, kEnd}},
      {"CSI with parameters (shifted Home, focus in, bracketed paste)",
       "\x1B[1;2H\x1B[I\x1B[200~ab\x1B[201~",
       {ch('a'), ch('b')}},
      {"CSI key with a tilde", "\x1B[3~x", {ch('x')}},
      {"SS3 with and without a modifier", "\x1BOP\x1BO2Qz", {ch('z')}},
      {"a sequence broken off by Ctrl-C", "\x1B[12\x03", {kEnd}},
      {"an unfinished sequence at the end of the burst", "\x1B[12", {}},
      {"Alt with a key or a character", "\x1Bx\x1B\xC3\xA9y", {ch('y')}},
      {"a lone continuation byte", "\x80", {kBroken}},
      {"a lead byte that leads nothing", "\xFF\xFE", {kBroken, kBroken}},
      {"a character cut off by an ASCII byte, which counts", "\xC3x", {kBroken, ch('x')}},
      {"a character cut off by Enter", "\xE2\x94\r", {kBroken, kEnter}},
      {"a character cut off at the end of the burst", "\xE2\x94", {kBroken}},
      {"over-long forms", "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF", {kBroken, kBroken, kBroken}},
      {"a surrogate and a code point past U+10FFFF", "\xED\xA0\x80\xF4\x90\x80\x80", {kBroken, kBroken}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeKeys(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, IdleOnlyBetweenKeys) {
  KeyDecoder decoder;
  std::deque<DecodedKey> keys;
  for (unsigned char b : {0x1B, 0x5B, 0x31}) {  // ESC [ 1
    decoder.push(b, keys);
    EXPECT_FALSE(decoder.idle());
  }
  decoder.push('~', keys);
  EXPECT_TRUE(decoder.idle());
  decoder.push(0xC3, keys);
  EXPECT_FALSE(decoder.idle());
  decoder.flush(keys);
  EXPECT_TRUE(decoder.idle());
  EXPECT_EQ(std::vector<DecodedKey>(keys.begin(), keys.end()), std::vector<DecodedKey>{kBroken});
}

}  // namespace
}  // namespace vorna
