// Writes down the messages the interface sends to the objects around it.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/reflection.hpp"

namespace velkaro::test {

class MessageLog final : public Component {
public:
    std::vector<std::string> heard;

    void start_loading_loaded() { heard.push_back("start_loading_loaded"); }
    void Click() { heard.push_back("Click"); }

    static void describe(Description<MessageLog>& d) {
        d.operation("start_loading_loaded", &MessageLog::start_loading_loaded)
            .operation("Click", &MessageLog::Click);
    }
};

}  // namespace velkaro::test
