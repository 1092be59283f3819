// The remote more-games catalogue: one of three text files under a fetcher's
// address prefix, whose whole body becomes the second more-games link.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/sequence.hpp"

namespace velkaro {

class WebRequest;

// The prefix, a whole number from 1 to 3 chosen at random, then ".html".
std::string catalogue_address(const std::string& prefix);
// Waits a frame at a time; a reply without error becomes `links.more_games_link1`
// exactly as it came, an error calls `on_error`.
Sequence wait_for_catalogue(std::shared_ptr<WebRequest> request, std::function<void()> on_error);

}  // namespace velkaro
