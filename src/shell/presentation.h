// The drawing surfaces, the frame paint with its text overlays and frame counter, the common background.
#pragma once

#include "platform/surface.h"
#include "platform/text.h"
#include "shell/surfaces.h"

// The font of the puzzle texts drawn over the frame.
extern platform::Font* overlayFont;

// The default font of the analyser, tutorial and Resolution texts, opened on first use and kept for the
// process; null when no usable face could be found (the screens then draw without their texts).
const platform::Font* DefaultFont();

inline constexpr int kLogicalWidth = 860;
inline constexpr int kLogicalHeight = 700;

// The one scale factor of the window: scale k multiplies sizes by (2 + k) / 2 (k = 0, 1, 2).
int ScaleUp(int logical);     // logical length to client pixels
int ScaleDown(int client);    // client pixels to logical
int ClientWidth();
int ClientHeight();

void CreateSurfaces();    // BackBuffer, the sixteen slots, ThumbnailSurface; during window creation
void CreateOverlayFont();
void ReleaseSurfaces();   // and the overlay font
void PaintFrame();        // draw the scene, enlarge, overlays, frame counter, present
// For a timer tick with no message since the last frame: builds the frame only if it can differ from
// the one on screen. Still scenes are skipped; Play runs its per-frame logic and is drawn only when
// the state the screen shows has changed (the clock's hundredths are not shown).
void PaintFrameIfChanged();
int CountFrame();         // frames per second, recomputed at most once a second

// True for the scenes whose frame changes without input: the play clock, the clear animation, the
// maker's thick pen while held. The others show the same frame until a message arrives.
bool SceneChangesOnItsOwn();

// Copies a rectangle of a bitmap slot into the frame, as CopyFromBitmap does. While a play frame is
// composed (at scale 0) the copy is recorded instead, and the frame is drawn again only where what it
// records differs from the last frame's. The play screen draws with this alone.
void DrawArt(const BitmapRect& r, int dx, int dy);

// Whether play frames are composed (on unless turned off); off, they are drawn whole as before. For
// tests and benches.
void SetPlayFrameComposing(bool on);
// Tiles the last composed play frame drew again, of how many (see FrameComposer).
int ComposedTilesDrawn();
int ComposedTileCount();
// The play frame of the current state drawn whole, without the frame counter's count advancing, into a
// surface of its own: the frame on screen and what is kept of it stay as they are. For tests.
platform::Surface PlayFrameDrawnWhole();

// White tiles over the whole logical screen.
void DrawCommonBackground();
// The board screen background: the whole of bitmap 123 at (0, 0).
void DrawBoardBackground();
// The start of a play frame, in place of DrawBoardBackground: from here until the frame is presented it
// is composed (see DrawArt) when it can be; otherwise the background is drawn.
void BeginPlayFrame();
