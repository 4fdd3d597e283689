// The scripted terminal.
#include "console/scripted_terminal.h"

#include "records/cp437.h"

namespace vorna {

ScriptedTerminal::ScriptedTerminal(std::vector<std::string> lines) {
  for (auto& l : lines) type(std::move(l));
}

void ScriptedTerminal::typeKeys(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    char32_t ch = 0;
    std::size_t len = decodeUtf8(rest, ch);
    if (len == 0) {
      ch = 0xFFFD;  // what a terminal makes of broken UTF-8
      len = 1;
    }
    if (ch == '\b')
      keys_.push_back({Key::Kind::Backspace, 0});
    else if (ch == '\n')
      keys_.push_back({Key::Kind::Enter, 0});
    else
      keys_.push_back({Key::Kind::Character, ch});
    rest.remove_prefix(len);
  }
}

void ScriptedTerminal::type(std::string line) { typeKeys(std::move(line) + "\n"); }

void ScriptedTerminal::pressEscape() { keys_.push_back({Key::Kind::Escape, 0}); }

void ScriptedTerminal::present(const Page& page, int cursorRow, int cursorColumn, int border) {
  last = Snapshot{page, cursorRow, cursorColumn, border};
}

Key ScriptedTerminal::readKey() {
  if (atLineStart_) reads.push_back(last);
  if (keys_.empty() || endRequested_) return Key{Key::Kind::EndOfInput, 0};
  Key key = keys_.front();
  keys_.pop_front();
  // Escape is pressed where it ends the read, as Enter does.
  atLineStart_ = key.kind == Key::Kind::Enter || key.kind == Key::Kind::Escape;
  return key;
}

}  // namespace vorna
