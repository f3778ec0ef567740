// The macro actions that choose a target or do something to it.
#pragma once

/// The next mobile on the screen.
void TargetNext();

// The choice counts the categories from 1.
void SelectNext(int choice);
void SelectPrevious(int choice);
void SelectNearest(int choice);

void AttackSelectedTarget();
void UseSelectedTarget();
void AnswerWithSelectedTarget();
void BandageSelf();
void BandageTarget();

/// Turns the target system off (true) or on.
void SetCurrentStatusGump(bool use, bool announce);
