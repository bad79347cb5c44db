// Test fixture: a fresh GameState, the headless platform, and a temporary game folder as the working
// directory (wave/ with the shipped sounds, empty data/, tmp/ and quest/).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/surface.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the window's creation steps (timer, surfaces, font, SaveFile, sounds), as at start.
    void CreateWindow();
    // One paint message: the frame is drawn and presented; returns the presented frame.
    const platform::Surface& PaintFrame();
    // Writes the last presented frame to artefacts/<name>.png in the build folder, for people to look at.
    void SaveFrame(const std::string& name);

    // Files of the temporary game folder.
    std::filesystem::path Path(const std::string& relative) const { return folder_ / relative; }
    void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }

    platform::HeadlessPlatform platform_;

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// A pixel of a bitmap as shipped, to compare frames with the art rather than with copied literals.
platform::Pixel BitmapPixel(int slot, int x, int y);
