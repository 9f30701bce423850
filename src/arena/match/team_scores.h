#pragma once

class SnakeBase;

// Outside team mode neither does anything.

/// Books what a snake just gained to its team. A team that reaches the mode's limit ends the match.
void AddToTeamScore(const SnakeBase& snake, int gain);
/// A dead snake takes its whole score with it.
void TakeFromTeamScore(const SnakeBase& snake);
