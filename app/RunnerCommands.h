#pragma once
// The runner's commands and state fields that reach into the game itself. The runner core
// (HeadlessRunner) knows the protocol; this file knows the game.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;

// Answers a game command (touch, tapcell, play, buildline; later press), or nullopt when
// the name is not one.
std::optional<nlohmann::ordered_json> ExecuteGameCommand(Game& game, std::string_view command,
                                                         const std::vector<std::string_view>& args);
// A word of a command line as an error quotes it: at most ECHO_CHARACTERS, then "...".
inline constexpr std::size_t ECHO_CHARACTERS = 64;
std::string Echo(std::string_view word);
// Adds what the game shows to a `state` answer.
void FillGameState(Game& game, nlohmann::ordered_json& state);
