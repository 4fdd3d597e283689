// The ncursesw backend: the only place that speaks to the terminal.
#include "console/curses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/cp437.h"

namespace vorna {
namespace {

volatile std::sig_atomic_t gStop = 0;

extern "C" void onStopSignal(int) { gStop = 1; }

// Our own handlers, installed before curses starts, so that curses leaves them alone
// and a signal interrupts the read instead of killing the program mid-screen.
void installSignalHandlers() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: the blocked read must return
  for (int s : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) sigaction(s, &sa, nullptr);
}

// CGA colour numbers → curses (ANSI) colours.
constexpr short kAnsi[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (!codeset || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
}

// Drops the rest of an escape sequence curses did not turn into a key: a key the
// terminal's description lacks (Home and End on many terminals, shifted function
// keys), a focus or paste report, or Alt with a key. Its bytes are already waiting,
// since curses has just waited for them; without this they would be typed as text
// ("[1~" in a country name). Answers true when nothing followed: the Escape key
// itself.
bool discardEscapeSequence() {
  nodelay(stdscr, TRUE);
  int c = getch();
  const bool alone = c == ERR;
  if (c == '[') {
    // Parameters and intermediates up to the final byte.
    do {
      c = getch();
    } while (c >= 0x20 && c < 0x40);
  } else if (c == 'O') {
    getch();
  }
  nodelay(stdscr, FALSE);
  return alone;
}

// The character whose UTF-8 form begins with `lead` (0x80 to 0xFF). Keys are read
// as bytes and put together here rather than by curses, whose own decoder swallows
// every key typed after a byte that is no UTF-8 until its buffer is full. A broken
// character is U+FFFD, which the line editor refuses like any character it cannot
// store; the byte that broke it is read again as the next key.
char32_t readUtf8(int lead) {
  const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  std::string bytes(1, static_cast<char>(lead));
  while (bytes.size() < length) {
    const int c = getch();
    if (c == ERR) return 0xFFFD;  // interrupted: the caller looks at why
    if (c >= KEY_MIN || (c & 0xC0) != 0x80) {
      ungetch(c);
      return 0xFFFD;
    }
    bytes += static_cast<char>(c);
  }
  char32_t ch = 0;
  return decodeUtf8(bytes, ch) == bytes.size() ? ch : 0xFFFD;
}

}  // namespace

bool endRequested() { return gStop != 0; }

CursesTerminal::CursesTerminal() {
  useUtf8Locale();
  installSignalHandlers();
  initscr();
  open_ = true;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    brightColours_ = COLORS >= 16;
    // Pair 0 is fixed to the default colours; make them black on black like the rest.
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    const int pairs = brightColours_ ? 128 : 64;
    for (int p = 1; p < pairs && p < COLOR_PAIRS; ++p) {
      const int fg = p / 8, bg = p % 8;
      const short f = static_cast<short>(kAnsi[fg & 7] + ((fg & 8) ? 8 : 0));
      init_pair(static_cast<short>(p), f, kAnsi[bg]);
    }
  }
  for (auto& row : page_)
    for (auto& c : row) c = Cell{' ', 7, 0};
}

CursesTerminal::~CursesTerminal() { close(false); }

bool CursesTerminal::tooSmall() const { return LINES < kScreenRows || COLS < kScreenColumns; }

void CursesTerminal::drawNotice() {
  attrset(A_NORMAL);
  erase();
  const std::string text =
      "Please make this terminal at least 80 x 25 (now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ")";
  mvaddnstr(0, 0, text.c_str(), COLS);
  refresh();
}

void CursesTerminal::draw() {
  if (tooSmall()) {
    drawNotice();
    return;
  }
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& cell = page_[r][c];
      wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), 0};
      attr_t attrs = A_NORMAL;
      int fg = cell.fg & 15;
      if (!brightColours_ && fg >= 8) {
        attrs |= A_BOLD;
        fg &= 7;
      }
      const short pair = static_cast<short>(fg * 8 + (cell.bg & 7));
      cchar_t cc;
      setcchar(&cc, glyph, attrs, pair, nullptr);
      mvadd_wch(r, c, &cc);
    }
  }
  move(cursorRow_ - 1, cursorColumn_ - 1);
  refresh();
}

void CursesTerminal::present(const Page& page, int cursorRow, int cursorColumn, int) {
  page_ = page;
  cursorRow_ = cursorRow;
  cursorColumn_ = cursorColumn;
  draw();
}

Key CursesTerminal::readKey() {
  for (;;) {
    if (gStop) return Key{Key::Kind::EndOfInput, 0};
    const int c = getch();
    if (gStop) return Key{Key::Kind::EndOfInput, 0};
    if (c == ERR) {
      if (errno == EINTR) continue;
      return Key{Key::Kind::EndOfInput, 0};  // end of input or a hang-up
    }
    if (c >= KEY_MIN) {
      switch (c) {
        case KEY_RESIZE:
          clear();
          draw();
          continue;
        case KEY_ENTER:
          if (tooSmall()) continue;
          return Key{Key::Kind::Enter, 0};
        case KEY_BACKSPACE:
          if (tooSmall()) continue;
          return Key{Key::Kind::Backspace, 0};
        default:
          continue;  // arrows, function keys: no text
      }
    }
    if (c == 3 || c == 4) return Key{Key::Kind::EndOfInput, 0};  // Ctrl-C, Ctrl-D
    if (c == 27) {
      if (discardEscapeSequence() && !tooSmall()) return Key{Key::Kind::Escape, 0};
      continue;
    }
    const char32_t ch = c < 0x80 ? static_cast<char32_t>(c) : readUtf8(c);
    if (gStop) return Key{Key::Kind::EndOfInput, 0};
    if (tooSmall()) continue;
    if (ch == '\r' || ch == '\n') return Key{Key::Kind::Enter, 0};
    if (ch == 127 || ch == 8) return Key{Key::Kind::Backspace, 0};
    if (ch < 32) continue;  // other control keys
    return Key{Key::Kind::Character, ch};
  }
}

void CursesTerminal::tone(int, int milliseconds) {
  beep();
  refresh();
  napms(milliseconds);
}

void CursesTerminal::close(bool keepScreen) {
  if (!open_) return;
  open_ = false;
  endwin();
  if (!keepScreen) return;
  // The curses screen may have been the terminal's alternate one; write the last grid
  // again on the ordinary screen, in its colours, so quitting leaves it in view.
  const char* setaf = tigetstr(const_cast<char*>("setaf"));
  const char* setab = tigetstr(const_cast<char*>("setab"));
  const char* bold = tigetstr(const_cast<char*>("bold"));
  const char* sgr0 = tigetstr(const_cast<char*>("sgr0"));
  const auto ok = [](const char* cap) { return cap != nullptr && cap != reinterpret_cast<const char*>(-1); };
  std::string out;
  for (const auto& row : page_) {
    int lastFg = -1, lastBg = -1;
    for (const Cell& cell : row) {
      if (cell.fg != lastFg || cell.bg != lastBg) {
        if (ok(sgr0)) out += sgr0;
        int fg = cell.fg & 15;
        if (!brightColours_ && fg >= 8) {
          if (ok(bold)) out += bold;
          fg &= 7;
        }
        const int ansiFg = kAnsi[fg & 7] + ((fg & 8) ? 8 : 0);
        if (ok(setaf)) out += tiparm(setaf, ansiFg);
        if (ok(setab)) out += tiparm(setab, static_cast<int>(kAnsi[cell.bg & 7]));
        lastFg = cell.fg;
        lastBg = cell.bg;
      }
      appendUtf8(out, cp437ToUnicode(cell.ch));
    }
    if (ok(sgr0)) out += sgr0;
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace vorna
