// Hears the classic lap display's finishing message.
#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

class ResultListener final : public Component {
public:
    std::vector<int> places;

    void RaceFinished(int position) { places.push_back(position); }

    static void describe(Description<ResultListener>& d) { d.operation("RaceFinished", &ResultListener::RaceFinished); }
};

}  // namespace velkaro::test
