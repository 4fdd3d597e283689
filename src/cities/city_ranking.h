// Ranking a country's cities by population, largest first, in the exchange sort's order.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace vorna {

// Places 1 to k (indices 0 to k − 1) of the two parallel lists, largest population
// first. Equal populations end in the order a plain exchange sort leaves them
// (rankByExchange), which the ranked list and its printout show; rankByPopulation
// gives exactly that order in O(k log k).
void rankByPopulation(std::vector<std::string>& names, std::vector<float>& populations, std::size_t k);

// The same order as a permutation: element p is the index of the city at place p + 1.
std::vector<std::size_t> rankOrder(std::span<const float> populations);

// The exchange sort itself: for each place i, every later place j holding a larger
// population trades with it. Quadratic; kept as the definition of the order.
void rankByExchange(std::vector<std::string>& names, std::vector<float>& populations, std::size_t k);

}  // namespace vorna
