// Timings of the city search, the population list and the ranking of the largest
// country, beside the floor of reading the same eight files bare.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cities/city_files.h"
#include "cities/city_ranking.h"
#include "cities/city_record.h"
#include "cities/city_scan.h"
#include "cities/country_cities.h"

namespace fs = std::filesystem;
using namespace vorna;

namespace {

struct Group {
  std::string country;
  std::vector<CityRecord> cities;
};
using CityFiles = std::vector<std::vector<Group>>;  // [file 0–7] → groups in stored order

CityFiles readFiles(const fs::path& folder) {
  CityFiles files(kCityFileCount);
  for (int n = 1; n <= kCityFileCount; ++n) {
    const RecordFile file = readCityFile(n, folder);
    walkGroups(file, kCityGroups, [&](const RecordGroup& group) {
      Group g{CityGroupHeader::decode(file.record(group.header)).country, {}};
      for (std::size_t c = group.header + 1; c <= group.header + group.count; ++c)
        g.cities.push_back(CityRecord::decode(file.record(c)));
      files[static_cast<std::size_t>(n - 1)].push_back(std::move(g));
    });
  }
  return files;
}

void writeFiles(const CityFiles& files, const fs::path& folder) {
  fs::create_directories(folder);
  for (int n = 1; n <= kCityFileCount; ++n) {
    std::string bytes;
    for (const Group& g : files[static_cast<std::size_t>(n - 1)]) {
      // A count is 16 bits; no generated country comes near it.
      const std::size_t count = std::min<std::size_t>(32767, g.cities.size());
      bytes += CityGroupHeader{g.country, static_cast<std::int16_t>(count)}.encode();
      for (std::size_t i = 0; i < count; ++i) bytes += g.cities[i].encode();
    }
    std::ofstream(folder / cityFileName(n), std::ios::binary) << bytes;
  }
}

std::size_t cityTotal(const CityFiles& files) {
  std::size_t total = 0;
  for (const auto& f : files)
    for (const auto& g : f) total += g.cities.size();
  return total;
}

// Some 8,900 cities over 230 countries, in the shape of the shipped data: a few
// countries of several hundred cities and a long tail of small ones, names of 4 to
// 22 letters in alphabetical order within each country, populations spread over
// four orders of magnitude.
CityFiles syntheticFiles() {
  static constexpr std::string_view kLetters[kCityFileCount] = {"AB",  "C",      "DEFG", "HI",
                                                                "JKL", "MNOPQR", "ST",   "UVWYZ"};
  static constexpr const char* kSyllables[] = {"ka", "ra", "bo", "na", "li", "to", "me", "sa", "du", "ve",
                                               "ri", "an", "el", "mo", "pa", "gu", "ti", "ar", "es", "on"};
  std::mt19937 rng(20240601);
  auto word = [&](std::size_t minLength, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(minLength, maxLength);
    std::uniform_int_distribution<std::size_t> syllable(0, std::size(kSyllables) - 1);
    const std::size_t target = length(rng);
    std::string w;
    while (w.size() < target) w += kSyllables[syllable(rng)];
    w.resize(target);
    return w;
  };
  constexpr int kCountries = 230;
  constexpr double kCities = 8900;
  std::vector<double> weight(kCountries);
  for (int k = 0; k < kCountries; ++k) weight[static_cast<std::size_t>(k)] = std::pow(k + 1, -0.8);
  double sum = 0;
  for (double w : weight) sum += w;
  std::shuffle(weight.begin(), weight.end(), rng);

  CityFiles files(kCityFileCount);
  std::lognormal_distribution<double> population(4.2, 1.3);
  for (int k = 0; k < kCountries; ++k) {
    const int file = k % kCityFileCount;
    const std::string_view letters = kLetters[file];
    std::string country = word(4, 18);
    country[0] = letters[static_cast<std::size_t>(k / kCityFileCount) % letters.size()];
    Group g{country, {}};
    const auto count =
        static_cast<std::size_t>(std::max(1.0, std::round(kCities * weight[static_cast<std::size_t>(k)] / sum)));
    for (std::size_t i = 0; i < count; ++i) {
      std::string name = word(4, 22);
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      g.cities.push_back({name, static_cast<float>(std::clamp(std::round(population(rng)), 1.0, 40000.0))});
    }
    std::sort(g.cities.begin(), g.cities.end(),
              [](const CityRecord& a, const CityRecord& b) { return a.name < b.name; });
    files[static_cast<std::size_t>(file)].push_back(std::move(g));
  }
  return files;
}

// Ten times the cities: every city followed by nine copies, marked in the name's
// last two places and a little larger each time, so that country stays in
// alphabetical order and the ranking meets no more ties than before.
CityFiles tenfold(const CityFiles& base) {
  CityFiles out(kCityFileCount);
  for (std::size_t f = 0; f < base.size(); ++f)
    for (const Group& g : base[f]) {
      Group big{g.country, {}};
      for (const CityRecord& c : g.cities)
        for (int copy = 0; copy < 10; ++copy) {
          std::string name = c.name;
          name.resize(CityRecord::kNameWidth, ' ');
          if (copy > 0) name.replace(24, 2, "~" + std::to_string(copy));
          big.cities.push_back({name, c.population * (1.0f + 0.001f * static_cast<float>(copy))});
        }
      out[f].push_back(std::move(big));
    }
  return out;
}

std::string largestCountry(const CityFiles& files) {
  const Group* largest = nullptr;
  for (const auto& f : files)
    for (const auto& g : f)
      if (!largest || g.cities.size() > largest->cities.size()) largest = &g;
  return largest ? largest->country.substr(0, kCountryCompareWidth) : std::string();
}

struct Ranked {
  std::vector<std::string> names;
  std::vector<float> populations;
};

const Group* largestGroup(const CityFiles& files) {
  const Group* largest = nullptr;
  for (const auto& f : files)
    for (const auto& g : f)
      if (!largest || g.cities.size() > largest->cities.size()) largest = &g;
  return largest;
}

struct DataSet {
  std::string label;
  fs::path folder;
  std::string largest;
  std::size_t cities = 0;
};

// The tight floor: each file read whole in 64 KiB reads into one buffer that lives
// across files and runs, and every record's first three bytes lowered and compared
// with "par" inline. No group walk, no view, no call per record: what a look-for
// cannot do with less.
void tightFloor(benchmark::State& state, const DataSet& set) {
  std::vector<char> buffer;
  for (auto _ : state) {
    unsigned hits = 0;
    for (int n = 1; n <= kCityFileCount; ++n) {
      const int fd = ::open((set.folder / cityFileName(n)).c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      std::size_t got = 0;
      for (;;) {
        if (buffer.size() < got + (1 << 16)) buffer.resize(got + (1 << 16));
        const ssize_t k = ::read(fd, buffer.data() + got, 1 << 16);
        if (k <= 0) break;
        got += static_cast<std::size_t>(k);
      }
      ::close(fd);
      for (std::size_t at = 0; at + kCityRecordLength <= got; at += kCityRecordLength) {
        const char* name = buffer.data() + at;
        bool same = true;
        for (int i = 0; i < 3 && same; ++i) {
          const char c = name[i];
          same = ((c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c) == "par"[i];
        }
        hits += same;
      }
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["cities"] = static_cast<double>(set.cities);
}

// The same files through the program's own reader, one buffer for the eight.
void recordFileRead(benchmark::State& state, const DataSet& set) {
  RecordFile file;
  for (auto _ : state) {
    unsigned sum = 0;
    for (int n = 1; n <= kCityFileCount; ++n) {
      file.reread(cityFileName(n), kCityRecordLength, set.folder);
      for (std::size_t r = 1; r <= file.count(); ++r) {
        const std::string_view record = file.record(r);
        if (!record.empty()) sum += static_cast<unsigned char>(record.front());
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

void scan(benchmark::State& state, const DataSet& set, const CityQuery& query) {
  long hits = 0;
  for (auto _ : state) {
    hits = 0;
    scanCities(
        query,
        [&](const CityEntry& c) {
          benchmark::DoNotOptimize(c.name().data());
          ++hits;
        },
        set.folder);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
}

// What the ranked list does before its first row: find the group, load it, rank it.
void rankLargest(benchmark::State& state, const DataSet& set) {
  const int number = cityFileFor(set.largest).value_or(1);
  std::size_t m = 0;
  for (auto _ : state) {
    const RecordFile file = readCityFile(number, set.folder);
    const std::size_t h = findCityGroup(file, set.largest).value_or(0);
    m = h ? cityCountAt(file, h).value_or(0) : 0;
    std::vector<std::string> names;
    std::vector<float> populations;
    names.reserve(m);
    populations.reserve(m);
    for (std::size_t r = h + 1; r <= h + m; ++r) {
      CityRecord c = CityRecord::decode(file.record(r));
      names.push_back(std::move(c.name));
      populations.push_back(c.population);
    }
    rankByPopulation(names, populations, m);
    benchmark::DoNotOptimize(names.data());
  }
  state.counters["cities"] = static_cast<double>(m);
}

// A country of n cities in the shape of `base` (the largest country's): its cities
// over and over, each round a little larger, so the ties stay those of real data.
Ranked citiesLike(const Group& base, std::size_t n) {
  Ranked out;
  for (std::size_t i = 0; i < n && !base.cities.empty(); ++i) {
    const CityRecord& c = base.cities[i % base.cities.size()];
    const auto round = static_cast<float>(i / base.cities.size());
    out.names.push_back(c.name);
    out.populations.push_back(c.population * (1.0f + 0.001f * round));
  }
  return out;
}

// Each run ranks a fresh copy; the copy is in both the ranking's and the stable
// sort's figure.
void rank(benchmark::State& state, const Ranked& cities,
          void (*sort)(std::vector<std::string>&, std::vector<float>&, std::size_t)) {
  for (auto _ : state) {
    Ranked copy = cities;
    sort(copy.names, copy.populations, copy.names.size());
    benchmark::DoNotOptimize(copy.names.data());
  }
  state.counters["cities"] = static_cast<double>(cities.names.size());
}

void stableSortRecords(benchmark::State& state, const Ranked& cities) {
  std::vector<CityRecord> records;
  for (std::size_t i = 0; i < cities.names.size(); ++i) records.push_back({cities.names[i], cities.populations[i]});
  for (auto _ : state) {
    std::vector<CityRecord> copy = records;
    std::stable_sort(copy.begin(), copy.end(),
                     [](const CityRecord& a, const CityRecord& b) { return a.population > b.population; });
    benchmark::DoNotOptimize(copy.data());
  }
  state.counters["cities"] = static_cast<double>(cities.names.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const fs::path root = fs::temp_directory_path() / ("vorna-bench-" + std::to_string(::getpid()));

  // A folder named after the benchmark flags takes the place of the build's data.
  const fs::path dataFolder = argc > 1 ? fs::path(argv[1]) : fs::path(VORNA_DATA_DIR);
  DataSet base{"shipped", dataFolder, {}, 0};
  CityFiles baseFiles = readFiles(base.folder);
  if (cityTotal(baseFiles) == 0) {
    base = {"synthetic", root / "base", {}, 0};
    baseFiles = syntheticFiles();
    writeFiles(baseFiles, base.folder);
  }
  base.cities = cityTotal(baseFiles);
  base.largest = largestCountry(baseFiles);
  const CityFiles bigFiles = tenfold(baseFiles);
  DataSet big{base.label + "x10", root / "x10", base.largest, cityTotal(bigFiles)};
  writeFiles(bigFiles, big.folder);

  benchmark::AddCustomContext("base data", base.label == "shipped"
                                               ? "shipped, from " + base.folder.string()
                                               : "synthetic (no packed data in " + dataFolder.string() + ")");
  benchmark::AddCustomContext("base cities", std::to_string(base.cities));
  benchmark::AddCustomContext("largest country", trimRight(base.largest));

  for (const DataSet* set : {&base, &big}) {
    const DataSet& s = *set;
    benchmark::RegisterBenchmark(("TightFloor/" + s.label).c_str(), [&s](benchmark::State& st) {
      tightFloor(st, s);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("RecordFileRead/" + s.label).c_str(), [&s](benchmark::State& st) {
      recordFileRead(st, s);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("LookFor_par/" + s.label).c_str(), [&s](benchmark::State& st) {
      scan(st, s, CityQuery::nameBeginning("par"));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("ListAtLeast1000000/" + s.label).c_str(), [&s](benchmark::State& st) {
      scan(st, s, CityQuery::populationAtLeast(1000));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("RankLargest/" + s.label).c_str(), [&s](benchmark::State& st) {
      rankLargest(st, s);
    })->Unit(benchmark::kMillisecond);
  }
  // The ranking alone, beside a stable sort of the same records, at the largest
  // country's size, ten times it and the most a group can count.
  static std::vector<Ranked> sizes;
  if (const Group* largest = largestGroup(baseFiles))
    for (std::size_t n : {largest->cities.size(), 10 * largest->cities.size(), std::size_t{32767}})
      sizes.push_back(citiesLike(*largest, n));
  for (const Ranked& cities : sizes) {
    const std::string n = std::to_string(cities.names.size());
    benchmark::RegisterBenchmark(("Rank/" + n).c_str(), [&cities](benchmark::State& st) {
      rank(st, cities, rankByPopulation);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("StableSort/" + n).c_str(), [&cities](benchmark::State& st) {
      stableSortRecords(st, cities);
    })->Unit(benchmark::kMillisecond);
    if (cities.names.size() < 10000)
      benchmark::RegisterBenchmark(("ExchangeSort/" + n).c_str(), [&cities](benchmark::State& st) {
        rank(st, cities, rankByExchange);
      })->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
