// The ranking by population: the exchange sort's order, worked out class by class.
//
// Why this gives the exchange sort's order. Let v be the smallest population of a
// list. (1) The cities larger than v end in the order the exchange sort gives them
// alone: a pass that starts on a v-city hands the place to the first larger city
// behind it with no larger one passed over, and larger cities trade only with each
// other, by the same tests as in the shorter list. (2) A v-city never wins a test, so
// it moves only when it stands first in a pass; it then trades with the first larger
// city behind the run of v-cities that follows it. So if the list reads
// R0 L R1 L … L Rm, with Rk the v-cities that have k larger cities before them, the
// v-cities end (after all larger ones) in the order F takes when F starts as R0 and,
// for each of the m larger cities in turn, is turned round by one place (first to
// last) if it holds any city and then has the next run put behind it. Taking the
// classes from the largest population down, each class's F follows the previous
// ones. A Fenwick tree counts the larger cities before each city (its k), and F is an
// implicit treap, so that a run of turns is one split and one merge.
#include "cities/city_ranking.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace vorna {
namespace {

// How many of the positions 0 … n − 1 marked so far lie before a position.
class PositionCounter {
 public:
  explicit PositionCounter(std::size_t n) : tree_(n + 1, 0) {}
  void mark(std::size_t position) {
    for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
  }
  std::size_t before(std::size_t position) const {
    std::size_t sum = 0;
    for (std::size_t i = position; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

 private:
  std::vector<std::uint32_t> tree_;
};

// A sequence of city indices that can be cut and joined anywhere in O(log n): an
// implicit treap over a pool of nodes, emptied for each class.
class Sequence {
 public:
  explicit Sequence(std::size_t capacity) { nodes_.reserve(capacity + 1); }

  void clear() {
    nodes_.clear();
    nodes_.push_back({});  // node 0 stands for no node
    root_ = 0;
  }
  std::size_t size() const { return nodes_[root_].size; }
  void pushBack(std::size_t value) {
    nodes_.push_back({value, nextPriority(), 0, 0, 1});
    root_ = merge(root_, static_cast<std::uint32_t>(nodes_.size() - 1));
  }
  // The first d elements go to the back.
  void turn(std::size_t d) {
    if (d == 0) return;
    const auto [front, back] = split(root_, d);
    root_ = merge(back, front);
  }
  void appendTo(std::vector<std::size_t>& out) const {
    std::vector<std::uint32_t> stack;
    std::uint32_t at = root_;
    while (at != 0 || !stack.empty()) {
      while (at != 0) {
        stack.push_back(at);
        at = nodes_[at].left;
      }
      at = stack.back();
      stack.pop_back();
      out.push_back(nodes_[at].value);
      at = nodes_[at].right;
    }
  }

 private:
  struct Node {
    std::size_t value = 0;
    std::uint32_t priority = 0;
    std::uint32_t left = 0, right = 0;
    std::size_t size = 0;
  };

  // A fixed generator: the shape of the tree, and so the time, is the same each run.
  std::uint32_t nextPriority() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
  }
  void update(std::uint32_t n) { nodes_[n].size = 1 + nodes_[nodes_[n].left].size + nodes_[nodes_[n].right].size; }

  std::uint32_t merge(std::uint32_t a, std::uint32_t b) {
    if (a == 0) return b;
    if (b == 0) return a;
    if (nodes_[a].priority > nodes_[b].priority) {
      nodes_[a].right = merge(nodes_[a].right, b);
      update(a);
      return a;
    }
    nodes_[b].left = merge(a, nodes_[b].left);
    update(b);
    return b;
  }
  // The first `count` elements, and the rest.
  std::pair<std::uint32_t, std::uint32_t> split(std::uint32_t n, std::size_t count) {
    if (n == 0) return {0, 0};
    const std::size_t leftSize = nodes_[nodes_[n].left].size;
    if (count <= leftSize) {
      const auto [a, b] = split(nodes_[n].left, count);
      nodes_[n].left = b;
      update(n);
      return {a, n};
    }
    const auto [a, b] = split(nodes_[n].right, count - leftSize - 1);
    nodes_[n].right = a;
    update(n);
    return {n, b};
  }

  std::vector<Node> nodes_;
  std::uint32_t root_ = 0;
  std::uint32_t seed_ = 2463534242u;
};

std::vector<std::size_t> exchangeOrder(std::span<const float> populations) {
  std::vector<std::size_t> order(populations.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (populations[order[i]] < populations[order[j]]) std::swap(order[i], order[j]);
  return order;
}

}  // namespace

std::vector<std::size_t> rankOrder(std::span<const float> populations) {
  const std::size_t n = populations.size();
  // A population that is no number fails every test, so the classes above do not
  // hold; such a list (never in sound data) takes the exchange sort itself.
  if (std::any_of(populations.begin(), populations.end(), [](float p) { return std::isnan(p); }))
    return exchangeOrder(populations);

  std::vector<std::size_t> byClass(n);
  std::iota(byClass.begin(), byClass.end(), std::size_t{0});
  std::stable_sort(byClass.begin(), byClass.end(),
                   [&](std::size_t a, std::size_t b) { return populations[a] > populations[b]; });

  std::vector<std::size_t> order;
  order.reserve(n);
  PositionCounter larger(n);
  Sequence f(n);
  for (std::size_t begin = 0; begin < n;) {
    std::size_t end = begin + 1;
    while (end < n && !(populations[byClass[end]] < populations[byClass[begin]])) ++end;
    if (end - begin == 1) {
      // A city alone in its class stands behind every larger one.
      order.push_back(byClass[begin]);
    } else {
      f.clear();
      std::size_t previousK = 0;
      for (std::size_t c = begin; c < end; ++c) {
        const std::size_t k = larger.before(byClass[c]);
        if (f.size() > 0) f.turn((k - previousK) % f.size());
        previousK = k;
        f.pushBack(byClass[c]);
      }
      f.turn((begin - previousK) % f.size());  // the larger cities behind the last run
      f.appendTo(order);
    }
    for (std::size_t c = begin; c < end; ++c) larger.mark(byClass[c]);
    begin = end;
  }
  return order;
}

void rankByPopulation(std::vector<std::string>& names, std::vector<float>& populations, std::size_t k) {
  k = std::min({k, names.size(), populations.size()});
  const std::vector<std::size_t> order = rankOrder(std::span<const float>(populations.data(), k));
  std::vector<std::string> rankedNames(k);
  std::vector<float> rankedPopulations(k);
  for (std::size_t p = 0; p < k; ++p) {
    rankedNames[p] = std::move(names[order[p]]);
    rankedPopulations[p] = populations[order[p]];
  }
  std::move(rankedNames.begin(), rankedNames.end(), names.begin());
  std::copy(rankedPopulations.begin(), rankedPopulations.end(), populations.begin());
}

void rankByExchange(std::vector<std::string>& names, std::vector<float>& populations, std::size_t k) {
  k = std::min({k, names.size(), populations.size()});
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = i + 1; j < k; ++j)
      if (populations[i] < populations[j]) {
        std::swap(populations[i], populations[j]);
        std::swap(names[i], names[j]);
      }
}

}  // namespace vorna
