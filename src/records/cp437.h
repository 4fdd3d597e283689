// Code page 437: the character set of every text the program stores, shows and prints;
// a text coding of the records layer, used by the screens and the data tool alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorna {

// The glyph a CP437 byte stands for; bytes 0 to 31 and 127 are their graphic forms
// (☺, ♪, ⌂ …), so no stored byte is ever a control character on output.
char32_t cp437ToUnicode(unsigned char byte);

// The CP437 byte of a Unicode character, or none when CP437 has no such character.
std::optional<unsigned char> unicodeToCp437(char32_t ch);

// CP437 bytes → UTF-8 text.
std::string cp437ToUtf8(std::string_view cp437);

// UTF-8 text → CP437 bytes; none when the text is not valid UTF-8 or holds a
// character CP437 lacks. When it fails and `badOffset` is given, it receives the
// byte offset of the first offending character.
std::optional<std::string> utf8ToCp437(std::string_view utf8, std::size_t* badOffset = nullptr);

// Decodes one UTF-8 character at the start of `utf8`; returns its length, or 0 when
// the bytes are no valid UTF-8 (overlong, surrogate, truncated).
std::size_t decodeUtf8(std::string_view utf8, char32_t& out);
void appendUtf8(std::string& out, char32_t ch);

// CP437 text in capitals: a to z, and the accented small letters CP437 has a capital
// for (é → É, ü → Ü, ñ → Ñ); one without a capital in CP437 becomes its base letter's
// (ô → O, è → E), so a heading never shows a small letter among capitals.
std::string toCapitalsCp437(std::string_view cp437);

// Source texts are written in UTF-8 for reading's sake ("<──╜", "═"); this turns such
// a literal into the CP437 bytes the screen and printer take. Every character of the
// literal must exist in CP437.
std::string operator""_cp437(const char* text, std::size_t length);

}  // namespace vorna
