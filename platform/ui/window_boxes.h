#pragma once

// A window's border style and title-bar boxes as a description gives them, and the one rule that turns them into
// what the window's frame offers, which every backend then draws or asks its system for. No toolkit or system
// header is included here.

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// The boxes of a title bar. biSystemMenu is the close box (and, where the system has one, the window menu).
struct TBorderIcons {
    bool biSystemMenu = true;
    bool biMinimize = true;
    bool biMaximize = true;
    bool biHelp = false;

    bool operator==(const TBorderIcons&) const = default;
};

// What a window's frame offers.
struct WindowBoxes {
    bool Resizable = true;
    bool Close = true;
    bool Minimize = true;
    bool Maximize = true;
    // The window menu, which the title bar shows as the icon at its left.
    bool Menu = true;

    bool operator==(const WindowBoxes&) const = default;
};

// Only the sizeable styles can be resized. A dialog frame has no window menu (so no icon in its title bar), no
// minimise and no maximise box; a window that cannot be resized has no maximise box.
constexpr WindowBoxes WindowBoxesOf(TFormBorderStyle style, TBorderIcons icons)
{
    const bool dialog = style == TFormBorderStyle::bsDialog;
    WindowBoxes boxes;
    boxes.Resizable = style == TFormBorderStyle::bsSizeable || style == TFormBorderStyle::bsSizeToolWin;
    boxes.Close = icons.biSystemMenu;
    boxes.Menu = icons.biSystemMenu && !dialog;
    boxes.Minimize = icons.biMinimize && !dialog;
    boxes.Maximize = icons.biMaximize && !dialog && boxes.Resizable;
    return boxes;
}
