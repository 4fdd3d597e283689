// The profile's calls into the other features.
#include "shell/features.h"

#include "cities/country_cities.h"
#include "shell/help.h"

namespace vorna {

ProfileCalls connectFeatures(Session& session, GeomorphologyReport& report) {
  ProfileCalls calls;
  calls.listCountryCities = [&session](const std::string& name) { listCountryCities(session, name); };
  calls.showGeomorphology = [&session, &report](const std::string& name) { showGeomorphology(session, report, name); };
  calls.showHelp = [&session] { showHelp(session); };
  return calls;
}

}  // namespace vorna
