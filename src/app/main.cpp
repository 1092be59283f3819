/*
 * Hands the command line to run_game, whose answer becomes the exit code.
 */
#include "app/run.hpp"

int main(int argc, char** argv) { return velkaro::run_game(argc, argv); }
