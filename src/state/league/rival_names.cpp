/*
 * Deals names from its own list of the unused RANK_NAME ids, so each new RivalNames starts with
 * the full set.
 */
#include "state/league/rival_names.h"

#include "data/rank_tables.h"
#include "state/fresh_draw.h"

RivalNames::RivalNames() : m_unusedIds(DICT_RANK_NAME::Para().Keys()) {}

const std::string& RivalNames::Draw() { return DICT_RANK_NAME::Para()[FreshTake(m_unusedIds)].ENGLISH_NAME; }
