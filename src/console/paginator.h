// Paged lists: the page waits of a list on the screen, and the pages, the ready-printer
// prompt and the last page's filling of a printout. Each list keeps its own numbers in
// one ScreenPages, PaperLayout and PrinterPrompt.
#pragma once

#include <functional>
#include <string>

#include "console/printer.h"
#include "console/screen.h"

namespace vorna {

// A list on the screen, `pageRows` rows a page (0: it never pauses). The page wait
// comes before the row that would begin a new page, never after the last row, so a
// list that exactly fills its pages ends on its last rows, not on an empty page.
class ScreenPages {
 public:
  // Shows the wait and answers false when the user ends the list there.
  using Wait = std::function<bool(Screen&)>;

  ScreenPages(Screen& screen, int pageRows, Wait wait = nullptr);

  // Before each row. False once the user has ended the list: the row and every later
  // one are left out.
  bool nextRow();
  // Where the latest row stands on its page, from 0; -1 before the first row.
  int rowOnPage() const { return rowOnPage_; }
  bool pageFull() const { return pageRows_ > 0 && rowOnPage_ + 1 == pageRows_; }
  bool ended() const { return ended_; }

 private:
  Screen& screen_;
  int pageRows_;
  Wait wait_;
  int rowOnPage_ = -1;
  bool ended_ = false;
};

// How a printout counts its lines: the counter after the headings, the page break
// (when a row finds the counter at `pageLines`, `gapLines` empty lines finish the page
// and the counter restarts), and the filling of the last page (the footer adds
// `footerLines`, then empty lines bring the counter to `fillTo`). A printer that
// breaks pages with form feeds ends each page, the last one too, with one form feed
// in place of the empty lines; the pages hold the same rows.
struct PaperLayout {
  int firstLine = 0;
  int pageLines = 0;  // 0: the printout never breaks
  int gapLines = 0;
  int restartLine = 0;
  int footerLines = 0;
  int fillTo = 0;
};

// The pages of one printout. Like the screen's, a break comes only before a row, so
// a printout whose rows exactly fill a page puts its footer on that page.
class PaperPages {
 public:
  PaperPages(Printer& printer, const PaperLayout& layout, std::function<void()> onPageBreak = nullptr);

  // Before each counted line.
  void nextRow();
  // After the footer: the empty lines that finish the last page.
  void finish();

 private:
  Printer& printer_;
  PaperLayout layout_;
  std::function<void()> onPageBreak_;
  int line_;
};

// The pair a printout shows before it starts: `ready` waits for Enter at (row,
// column), then `now` stands in its place. Row 0: at the cursor, and `now` on the line
// the Enter moved to.
struct PrinterPrompt {
  int row = 0, column = 0;
  std::string ready, now;
  bool nowLineEnd = false;
};

void readyPrinter(Screen& screen, const PrinterPrompt& prompt);

}  // namespace vorna
