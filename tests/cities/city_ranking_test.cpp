// The fast ranking gives the exchange sort's order, ties and all, bit for bit.
#include "cities/city_ranking.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>

#include "cities/city_files.h"
#include "cities/city_record.h"

namespace vorna::testing {
namespace {

struct Ranked {
  std::vector<std::string> names;
  std::vector<float> populations;
};

// Each city named by its stored place, so the order of equal populations shows.
Ranked numbered(const std::vector<float>& populations) {
  Ranked r{{}, populations};
  for (std::size_t i = 0; i < populations.size(); ++i) r.names.push_back(std::to_string(i));
  return r;
}

std::vector<std::uint32_t> bits(const std::vector<float>& values) {
  std::vector<std::uint32_t> out;
  for (float v : values) out.push_back(std::bit_cast<std::uint32_t>(v));
  return out;
}

void expectSameAsExchange(const std::vector<float>& populations, const std::string& label) {
  Ranked fast = numbered(populations);
  Ranked oracle = numbered(populations);
  rankByPopulation(fast.names, fast.populations, populations.size());
  rankByExchange(oracle.names, oracle.populations, populations.size());
  ASSERT_EQ(fast.names, oracle.names) << label;
  ASSERT_EQ(bits(fast.populations), bits(oracle.populations)) << label;
}

TEST(CityRanking, TiesEndAsTheExchangesLeaveThem) {
  // P 6, Q 7, R 7, S 8: the exchanges put R before Q although Q is stored first.
  Ranked four{{"P", "Q", "R", "S"}, {6, 7, 7, 8}};
  rankByPopulation(four.names, four.populations, 4);
  EXPECT_EQ(four.names, (std::vector<std::string>{"S", "R", "Q", "P"}));

  // Only the first k places take part; a stable sort would put a before c.
  Ranked five{{"a", "b", "c", "d", "e"}, {2, 1, 2, 3, 9}};
  rankByPopulation(five.names, five.populations, 4);
  EXPECT_EQ(five.names, (std::vector<std::string>{"d", "c", "a", "b", "e"}));
  EXPECT_EQ(five.populations, (std::vector<float>{3, 2, 2, 1, 9}));
}

TEST(CityRanking, SameAsTheExchangeSortOverRandomTieHeavyLists) {
  std::mt19937 rng(12);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int round = 0; round < 340; ++round) {
    const std::size_t n = std::uniform_int_distribution<std::size_t>(0, round < 300 ? 40 : 700)(rng);
    const int distinct = std::uniform_int_distribution<int>(1, 1 + static_cast<int>(n) / 3)(rng);
    std::uniform_int_distribution<int> value(0, distinct);
    std::vector<float> tied(n);
    for (float& p : tied) p = static_cast<float>(value(rng));
    const std::string at = " round " + std::to_string(round);
    expectSameAsExchange(tied, "tied" + at);

    std::vector<float> ascending = tied, descending = tied;
    std::sort(ascending.begin(), ascending.end());
    std::sort(descending.rbegin(), descending.rend());
    expectSameAsExchange(ascending, "ascending" + at);
    expectSameAsExchange(descending, "descending" + at);
    expectSameAsExchange(std::vector<float>(n, 5), "all equal" + at);

    // Real values, few of them, with both zeros (equal, of different bits) and infinities.
    const float reals[] = {0.0f, -0.0f, 0.1f, 1.5f, 1.5000001f, -2.25f, 1e30f, std::numeric_limits<float>::infinity()};
    std::vector<float> real(n);
    for (float& p : real) p = reals[std::uniform_int_distribution<std::size_t>(0, std::size(reals) - 1)(rng)];
    expectSameAsExchange(real, "real" + at);

    if (n > 0) {
      std::vector<float> withNan = tied;
      withNan[std::uniform_int_distribution<std::size_t>(0, n - 1)(rng)] = nan;
      expectSameAsExchange(withNan, "NaN" + at);
    }
  }
}

TEST(CityRanking, SameAsTheExchangeSortAtTenTimesTheLargestShippedCountry) {
  std::mt19937 rng(7);
  std::vector<float> populations(8700);
  for (float& p : populations) p = static_cast<float>(std::uniform_int_distribution<int>(1, 60)(rng));
  expectSameAsExchange(populations, "8,700 cities");
}

TEST(CityRanking, SameAsTheExchangeSortForEveryCountryOfTheShippedData) {
  const char* build = std::getenv("VORNA_BUILD_DIR");
  const std::filesystem::path data = std::filesystem::path(build ? build : "/nonexistent") / "data";
  std::size_t countries = 0;
  for (int n = 1; n <= kCityFileCount; ++n) {
    const RecordFile file = readCityFile(n, data);
    const auto fault = walkGroups(file, kCityGroups, [&](const RecordGroup& g) {
      std::vector<float> populations;
      for (std::size_t r = g.header + 1; r <= g.header + g.count; ++r)
        populations.push_back(CityRecord::decode(file.record(r)).population);
      expectSameAsExchange(populations, CityGroupHeader::decode(file.record(g.header)).country);
      ++countries;
    });
    EXPECT_FALSE(fault) << fault->describe(cityFileName(n));
  }
  if (countries == 0) GTEST_SKIP() << "no packed data in " << data;
}

}  // namespace
}  // namespace vorna::testing
