// Screen pages and paper pages: a break only before a row that needs a new page.
#include "console/paginator.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace vorna {
namespace {

using testing::SessionTest;

class PaginatorTest : public SessionTest {};

// Rows "r1", "r2", … on paper in pages of three, then a footer "F"; breaks are two
// empty lines, and the last page is filled to six lines counting the footer as one.
std::vector<std::string> printRows(Printer& printer, MemorySink& sink, int rows) {
  constexpr PaperLayout kLayout{.pageLines = 3, .gapLines = 2, .footerLines = 1, .fillTo = 6};
  sink.lines.clear();
  printer.beginList();
  int breaks = 0;
  PaperPages pages(printer, kLayout, [&] { ++breaks; });
  for (int r = 1; r <= rows; ++r) {
    pages.nextRow();
    printer.printText("r" + std::to_string(r), true);
  }
  printer.printText("F", true);
  pages.finish();
  printer.endList();
  std::vector<std::string> out = sink.lines;
  out.push_back("breaks " + std::to_string(breaks));
  return out;
}

TEST_F(PaginatorTest, PaperBreaksOnlyBeforeARowThatNeedsANewPage) {
  using L = std::vector<std::string>;
  const struct {
    int rows;
    L lines;
  } cases[] = {
      {0, {"F", "", "", "", "", "", "breaks 0"}},
      {2, {"r1", "r2", "F", "", "", "", "breaks 0"}},
      // Exactly a page: the footer ends it; no page holds the footer alone.
      {3, {"r1", "r2", "r3", "F", "", "", "breaks 0"}},
      {4, {"r1", "r2", "r3", "", "", "r4", "F", "", "", "", "", "breaks 1"}},
      {6, {"r1", "r2", "r3", "", "", "r4", "r5", "r6", "F", "", "", "breaks 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(printRows(printer_, *sink_, c.rows), c.lines) << c.rows;
}

// With form feeds the pages hold the same rows; each ends with one form feed in
// place of its empty lines, the last one after the footer.
TEST_F(PaginatorTest, FormFeedsEndThePagesInPlaceOfEmptyLines) {
  using L = std::vector<std::string>;
  const struct {
    int rows;
    L lines;
  } cases[] = {
      {0, {"F", "\f", "breaks 0"}},
      {3, {"r1", "r2", "r3", "F", "\f", "breaks 0"}},
      {4, {"r1", "r2", "r3", "\f", "r4", "F", "\f", "breaks 1"}},
      {7, {"r1", "r2", "r3", "\f", "r4", "r5", "r6", "\f", "r7", "F", "\f", "breaks 2"}},
  };
  auto owned = std::make_unique<MemorySink>();
  MemorySink& sink = *owned;
  Printer printer(std::move(owned), PageBreak::FormFeed);
  for (const auto& c : cases) EXPECT_EQ(printRows(printer, sink, c.rows), c.lines) << c.rows;
}

TEST_F(PaginatorTest, ScreenWaitsOnlyBeforeARowThatNeedsANewPageAndEStopsTheList) {
  const auto show = [&](int rows, std::initializer_list<std::string> replies) {
    terminal_.reads.clear();
    type(replies);
    int shown = 0;
    run([&] {
      ScreenPages pages(screen_, 2);
      for (int r = 1; r <= rows && pages.nextRow(); ++r) ++shown;
    });
    return std::pair{shown, terminal_.reads.size()};
  };
  EXPECT_EQ(show(2, {}), std::pair(2, std::size_t{0}));  // a full page, no wait
  EXPECT_EQ(show(3, {""}), std::pair(3, std::size_t{1}));
  EXPECT_EQ(show(5, {"", ""}), std::pair(5, std::size_t{2}));
  EXPECT_EQ(show(5, {"e"}), std::pair(2, std::size_t{1}));
  EXPECT_EQ(show(5, {"Escape", ""}), std::pair(5, std::size_t{2}));  // a word is no E
  EXPECT_EQ(row(atRead(0), 25, 25, 30), "[E]scape    <──╜  to continue ");
}

}  // namespace
}  // namespace vorna
