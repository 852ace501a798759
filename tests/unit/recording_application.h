#pragma once

// A test fixture with the application object on the recording backend: made before each test, gone after it.

#include "platform/ui/application.h"
#include "tests/unit/recording_widgetset.h"

#include <gtest/gtest.h>
#include <memory>

class RecordingApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_ = std::make_unique<TApplication>([this](EventGuard& guard) {
            auto widgets = std::make_unique<FakeWidgetSet>(log_, guard);
            widgets_ = widgets.get();
            return widgets;
        });
        Application->Initialize();
    }
    void TearDown() override { application_.reset(); }

    Log log_;
    FakeWidgetSet* widgets_ = nullptr;
    std::unique_ptr<TApplication> application_;
};
