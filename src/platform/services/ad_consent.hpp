// The player's answer to the advertising consent question, kept in the ad
// service's own entry of the store across runs. A "no" is kept as an answer:
// it is never asked again and never read as "not answered".
#pragma once

namespace velkaro {

bool consent_answered();
// True only when the player said yes.
bool consent_given();
void store_consent(bool given);

}  // namespace velkaro
