// Screen pages, paper pages and the ready-printer prompt.
#include "console/paginator.h"

#include <algorithm>
#include <utility>

#include "console/screen_routines.h"

namespace vorna {

ScreenPages::ScreenPages(Screen& screen, int pageRows, Wait wait)
    : screen_(screen), pageRows_(pageRows), wait_(std::move(wait)) {}

bool ScreenPages::nextRow() {
  if (ended_) return false;
  if (pageFull()) {
    if (!(wait_ ? wait_(screen_) : continueList(screen_))) {
      ended_ = true;
      return false;
    }
    rowOnPage_ = -1;
  }
  ++rowOnPage_;
  return true;
}

PaperPages::PaperPages(Printer& printer, const PaperLayout& layout, std::function<void()> onPageBreak)
    : printer_(printer), layout_(layout), onPageBreak_(std::move(onPageBreak)), line_(layout.firstLine) {}

void PaperPages::nextRow() {
  if (layout_.pageLines > 0 && line_ == layout_.pageLines) {
    if (printer_.pageBreak() == PageBreak::FormFeed)
      printer_.formFeed();
    else
      printer_.emptyLines(layout_.gapLines);
    if (onPageBreak_) onPageBreak_();
    line_ = layout_.restartLine;
  }
  ++line_;
}

void PaperPages::finish() {
  if (printer_.pageBreak() == PageBreak::FormFeed) {
    printer_.formFeed();
    return;
  }
  line_ += layout_.footerLines;
  printer_.emptyLines(std::max(0, layout_.fillTo - line_));
}

void readyPrinter(Screen& screen, const PrinterPrompt& prompt) {
  if (prompt.row == 0) {
    screen.readLine(prompt.ready);
    screen.printText(prompt.now, prompt.nowLineEnd);
    return;
  }
  screen.placeCursor(prompt.row, prompt.column);
  screen.readLine(prompt.ready);
  screen.printAt(prompt.row, prompt.column, prompt.now, prompt.nowLineEnd);
}

}  // namespace vorna
