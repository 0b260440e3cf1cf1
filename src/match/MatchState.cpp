/*
 * Defines the one match record that the whole program shares.
 */
#include "match/MatchState.h"

MatchState Match;
