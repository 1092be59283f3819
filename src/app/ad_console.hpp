// Console commands for the ad network, analytics, sharing and the date:
// what the network shows and was asked, its networks' loaded states, the
// analytics file, the clipboard, and the UTC day the date rules see.
#pragma once

namespace velkaro {

class Console;

void add_ad_commands(Console& console);

}  // namespace velkaro
