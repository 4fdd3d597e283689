// What one screen update costs: present() after one changed cell and after a whole
// new page, through curses (writing to /dev/null as an xterm) and, beside it, the
// scripted terminal that the session tests use.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "console/curses_terminal.h"
#include "console/scripted_terminal.h"

using namespace vorna;

namespace {

// A screen of text in the program's colours, as a list shows it.
Page listPage(unsigned char first) {
  Page page;
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenColumns; ++c)
      page[r][c] = Cell{static_cast<unsigned char>(first + (r * 7 + c) % 60), static_cast<std::uint8_t>(r % 16), 1};
  return page;
}

struct NullStreams {
  std::FILE* out = std::fopen("/dev/null", "w");
  std::FILE* in = std::fopen("/dev/null", "r");
  ~NullStreams() {
    std::fclose(out);
    std::fclose(in);
  }
};

template <typename MakeTerminal>
void oneChangedCell(benchmark::State& state, MakeTerminal make) {
  auto terminal = make();
  Page page = listPage('A');
  terminal->present(page, 22, 40, 0);
  int n = 0;
  for (auto _ : state) {
    Cell& cell = page[21][39 + n % 2];  // a key typed, a key rubbed out
    cell.ch = cell.ch == 'x' ? ' ' : 'x';
    terminal->present(page, 22, 41 - n % 2, 0);
    ++n;
  }
}

template <typename MakeTerminal>
void wholeNewPage(benchmark::State& state, MakeTerminal make) {
  auto terminal = make();
  const Page pages[2] = {listPage('A'), listPage('a')};
  int n = 0;
  for (auto _ : state) terminal->present(pages[n++ % 2], 25, 1, 0);
}

NullStreams& streams() {
  static NullStreams s;
  return s;
}

auto curses() {
  // The size /dev/null cannot tell.
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  return std::make_unique<CursesTerminal>("xterm-256color", streams().out, streams().in);
}
auto scripted() { return std::make_unique<ScriptedTerminal>(); }

void BM_PresentOneCell_Curses(benchmark::State& state) { oneChangedCell(state, curses); }
void BM_PresentOneCell_Scripted(benchmark::State& state) { oneChangedCell(state, scripted); }
void BM_PresentWholePage_Curses(benchmark::State& state) { wholeNewPage(state, curses); }
void BM_PresentWholePage_Scripted(benchmark::State& state) { wholeNewPage(state, scripted); }

}  // namespace

BENCHMARK(BM_PresentOneCell_Curses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentOneCell_Scripted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWholePage_Curses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWholePage_Scripted)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
