# The rules' defaults as src/match/MatchRules.h sets them, for the documents
# the build makes (the manual pages, the software-centre description, the
# package's description): the header is the one place a default is changed,
# and changing it configures the build again.
set(match_rules_header ${PROJECT_SOURCE_DIR}/src/match/MatchRules.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${match_rules_header})
file(READ ${match_rules_header} match_rules)

# Sets TARVEK_<variable> to the number the header gives `name`: a member's
# default ("Target = 250;") or a constant ("LowestTarget = 50;").
function(tarvek_match_rule variable name)
  if(NOT match_rules MATCHES "[ \t]${name} = ([0-9]+);")
    message(FATAL_ERROR "${match_rules_header} sets no number for ${name}")
  endif()
  set(TARVEK_${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

tarvek_match_rule(TARGET Target)
tarvek_match_rule(EXACT_POINTS ExactPoints)
tarvek_match_rule(SMALLEST_ANGLE SmallestAngle)
tarvek_match_rule(LARGEST_ANGLE LargestAngle)
tarvek_match_rule(SMALLEST_ESTIMATE SmallestEstimate)
tarvek_match_rule(LARGEST_ESTIMATE LargestEstimate)
tarvek_match_rule(LOWEST_TARGET LowestTarget)
tarvek_match_rule(HIGHEST_TARGET HighestTarget)
