// A terminal for tests: typed lines go in, the screens shown at each read come out.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "console/terminal.h"

namespace vorna {

class ScriptedTerminal : public Terminal {
 public:
  // What the screen showed when it began to read a line.
  struct Snapshot {
    Page page;
    int cursorRow = 1, cursorColumn = 1, border = 0;
  };

  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::vector<std::string> lines);

  // Queues a line (UTF-8; "\b" is Backspace) to be typed and ended with Enter.
  void type(std::string line);
  // Queues keys without the Enter.
  void typeKeys(const std::string& keys);
  // Queues the Escape key, pressed alone (a typed "\x1B" is a character like any other),
  // at a read that it ends: the next key begins a new read.
  void pressEscape();

  void present(const Page& page, int cursorRow, int cursorColumn, int border) override;
  Key readKey() override;
  void tone(int hz, int milliseconds) override { tones.emplace_back(hz, milliseconds); }
  bool endRequested() const override { return endRequested_; }
  // As a hang-up would: from now on the program is to end and no key is read.
  void requestEnd() { endRequested_ = true; }

  // One snapshot per line read, in order; the last is taken when input ran out.
  std::vector<Snapshot> reads;
  std::vector<std::pair<int, int>> tones;
  Snapshot last;  // the latest presented screen

 private:
  std::deque<Key> keys_;
  bool atLineStart_ = true;
  bool endRequested_ = false;
};

}  // namespace vorna
