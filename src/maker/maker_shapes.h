// The maker's picture geometry: whole-board edits, shape outlines, the flood fill. Pure functions on
// 400-byte grids (row-major, 0-based cells), so the editor and its tests share them.
#pragma once

#include <cstdint>

#include "maker/maker_layout.h"

// Applies one palette edit to the whole grid (cells 0 or 1).
void ApplyEdit(maker_layout::Edit edit, uint8_t grid[400]);
// Marks (sets to 1) in marks the cells of the shape of tool 2..7 between the two cells, clipped to the grid.
void MarkShape(int tool, int ax, int ay, int hx, int hy, uint8_t marks[400]);
// Marks the start cell and every cell reached from it through cells of value `through`, four-way.
void MarkFillRegion(const uint8_t grid[400], int column, int row, uint8_t through, uint8_t marks[400]);
