// A feature's card: its countries and continents, its figure, its ranks, its
// neighbours in the ranking, and the map of its countries.
#pragma once

#include <cstddef>
#include <vector>

#include "console/session.h"
#include "geography/world_map.h"
#include "physical/world_features.h"

namespace vorna {

// Shows the card of features[index] until the user goes back to the list.
void showFeatureCard(Session& session, FeatureKind kind, const std::vector<Feature>& features, std::size_t index,
                     const WorldMap& map);

}  // namespace vorna
