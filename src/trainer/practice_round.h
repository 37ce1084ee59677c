#pragma once

#include <cstdint>
#include <vector>

#include "trainer/pool_themes.h"
#include "trainer/themes.h"
#include "trainer/window_pool.h"

namespace velmora::trainer {

// Of a practice round's ten windows, this many carry one of the themes
// practised and the rest none of them, so the round still mixes in the
// charts the player reads well and cannot be read from its theme alone.
inline constexpr int kFocusQuestions = 7;

// The windows of a practice round on focus, in play order: up to
// kFocusQuestions that carry a theme of focus, the others none, never one
// marked in answered (indexed as the pool's windows; empty marks none). When
// too few windows of a kind are left, the other kind fills the round; when
// focus is empty, every window is of the rest.
std::vector<int> PracticeWindows(const WindowPool& pool, const PoolThemes& themes, ThemeSet focus,
                                 const std::vector<bool>& answered, std::uint64_t seed);

}  // namespace velmora::trainer
