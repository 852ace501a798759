#pragma once

#include "check/board_view.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A board view for the tests of the check: every call is appended to a trace, in order, one line per call;
// ReadFieldText answers from a table of field texts that WriteFieldText updates, and the markers keep their
// visibility so that a test can look at the board after a check.
class RecordingView : public BoardView {
public:
    explicit RecordingView(std::array<std::string, 8> texts)
        : texts_(std::move(texts))
    {
    }

    std::string ReadFieldText(int field) override
    {
        trace_.push_back("read " + std::to_string(field));
        return texts_[FieldIndex(field)];
    }

    void WriteFieldText(int field, const std::string& text) override
    {
        trace_.push_back("write " + std::to_string(field) + " " + text);
        texts_[FieldIndex(field)] = text;
    }

    void ShowMarker(Layer layer, int ring) override
    {
        trace_.push_back("show " + LayerName(layer) + " " + std::to_string(ring));
        shown_[static_cast<int>(layer)][RingIndex(ring)] = true;
    }

    void HideMarker(Layer layer, int ring) override
    {
        trace_.push_back("hide " + LayerName(layer) + " " + std::to_string(ring));
        shown_[static_cast<int>(layer)][RingIndex(ring)] = false;
    }

    void ShowMessage(const std::string& text) override
    {
        trace_.push_back("message " + text);
        if (OnMessage)
            OnMessage();
    }

    // Runs while a message is open, as the player might act before dismissing it.
    std::function<void()> OnMessage;

    // The trace, one call a line, each line ended by a newline.
    std::string Trace() const
    {
        std::string joined;
        for (const std::string& call : trace_)
            joined += call + "\n";
        return joined;
    }
    void ClearTrace() { trace_.clear(); }

    const std::string& FieldText(int field) const { return texts_[FieldIndex(field)]; }
    void SetFieldText(int field, std::string text) { texts_[FieldIndex(field)] = std::move(text); }
    bool MarkerShown(Layer layer, int ring) const { return shown_[static_cast<int>(layer)][RingIndex(ring)]; }

    static std::string LayerName(Layer layer)
    {
        switch (layer) {
        case Layer::Red:
            return "red";
        case Layer::Green:
            return "green";
        case Layer::Blue:
            return "blue";
        }
        throw std::logic_error("unknown layer");
    }

private:
    static int FieldIndex(int field)
    {
        if (field < 1 || field > 8)
            throw std::logic_error("field " + std::to_string(field) + " out of range");
        return field - 1;
    }
    static int RingIndex(int ring)
    {
        if (ring < 0 || ring > 15)
            throw std::logic_error("ring position " + std::to_string(ring) + " out of range");
        return ring;
    }

    std::array<std::string, 8> texts_;
    std::vector<std::string> trace_;
    std::array<std::array<bool, 16>, 3> shown_ {};
};
