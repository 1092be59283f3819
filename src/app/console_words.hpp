// The words of a console line and the values they stand for. Anything that
// does not read throws CommandError with the answer's text.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/value.hpp"

namespace velkaro {

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a command line into words; double-quoted words keep their spaces
// and come back with their quotes.
std::vector<std::string> split_command(const std::string& line);
// A console value: a number, true/false, "text", x,y,z or none.
Value parse_console_value(const std::string& word);
// A finite number, a whole number, and a word without its quotes.
float parse_float(const std::string& word);
int parse_int(const std::string& word);
std::string unquote(const std::string& word);

}  // namespace velkaro
