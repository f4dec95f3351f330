#pragma once

// The scene the painting benchmarks paint, with the pictures it is painted into. Only with
// the shell (Qt).

#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "hosti/frame.h"
#include "scene.h"
#include "ui/platform.h"

namespace bench {

// A program of its own on a fake clock in the busy level-5 scene (see SetUpLevel5), after its
// first frame; the client picture it is painted into and a backing store `scale` times that
// size. If the scene did not come about, `state` is told so and `ready` stays false.
struct PaintedScene {
    PaintedScene(benchmark::State& state, int scale) {
        if (!SetUpLevel5(*game, true, 110)) {
            state.SkipWithError("the scene did not come about");
            return;
        }
        bool done = true;
        hosti::RunFrame(*game, done);
        client = QImage(game->Force.ClientWidth, game->Force.ClientHeight, QImage::Format_RGB32);
        store = QImage(client.size() * scale, QImage::Format_ARGB32_Premultiplied);
        ready = true;
    }

    ui::FakePlatform clock{1000};
    std::unique_ptr<hosti::Game> game = hosti::CreateProgram(clock);
    QImage client;
    QImage store;
    bool ready = false;
};

}  // namespace bench
