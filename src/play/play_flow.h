// Starting, retrying, suspending and resuming a puzzle.
#pragma once

// Starts puzzle puzzleNumber (1..100) of the current set; quest off gives only a cleared play state
// (the maker's use). Resumes the puzzle's suspended game when it has one.
void StartPuzzle(bool quest);
void RetryPuzzle();             // button 0 of the play screen
void SuspendOrChangePuzzle();   // button 1: suspend a started board, or go back from an untouched one
