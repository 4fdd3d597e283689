// What a real terminal backend offers: cells out, bytes in, a bell and a clock.
#pragma once

#include <string>

#include "console/terminal.h"

namespace vorna {

// The backend's side of a DeviceTerminal: curses for the programs, a recording one
// for tests. Rows and columns count from 0 here.
class TerminalDevice {
 public:
  // What read() answers besides a byte (0 to 255).
  static constexpr int kNoInput = -1;      // nothing came in the time given
  static constexpr int kInterrupted = -2;  // a signal broke the wait
  static constexpr int kClosed = -3;       // end of input or a hang-up
  static constexpr int kResized = -4;
  static constexpr int kEnterKey = -5;  // keys the backend decoded itself
  static constexpr int kBackspaceKey = -6;
  static constexpr int kOtherKey = -7;

  virtual ~TerminalDevice() = default;
  virtual int rows() const = 0;
  virtual int columns() const = 0;
  // Sets one cell of the next frame.
  virtual void put(int row, int column, const Cell& cell) = 0;
  // The next frame starts from a blank terminal, repainted whole.
  virtual void clear() = 0;
  // Shows the frame with the cursor at (row, column).
  virtual void show(int row, int column) = 0;
  // Blanks the terminal and shows one line of plain text at its top left.
  virtual void showNotice(const std::string& text) = 0;
  // Asks the terminal window to take this size; many terminals ignore it.
  virtual void requestSize(int rows, int columns) = 0;
  // The next input, waiting at most `timeoutMs` (forever when negative).
  virtual int read(int timeoutMs) = 0;
  // True when input arrives within `timeoutMs`; the input stays to be read.
  virtual bool waitForInput(int timeoutMs) = 0;
  virtual void bell() = 0;
  virtual long long nowMs() const = 0;
  virtual bool endRequested() const = 0;
};

}  // namespace vorna
