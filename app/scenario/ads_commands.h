// The scenario commands that script the ad network, consent and review simulators:
//
//   ads primary init|inspector ANSWER        ANSWER: ok | fail ["error"] | silent, then
//   ads secondary init ANSWER                          optionally: after N (frames)
//   ads consent gather|form ANSWER
//   ads review request|launch ANSWER
//   ads primary adapters NAME STATE ...      the adapters a primary start reports
//   ads secondary failkind N                 the failure kind of a failed secondary start
//   ads consent canrequest true|false        whether ads can be requested
//   ads consent aftergather true|false       the same, once consent has been gathered
//   ads consent status TEXT                  the consent status the controller reports
//   ads reset                                every script back to its default
#pragma once
#include <string>
#include <vector>

#include "app/scenario/words.h"

namespace lompat {

class AdSimulators;

// Checks the words after "ads"; false with the reason.
bool parseAdsCommand(const std::vector<Token>& args, std::string& error);
// Applies a checked command.
void runAdsCommand(AdSimulators& sims, const std::vector<Token>& args);

}  // namespace lompat
