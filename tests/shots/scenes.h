#pragma once
// Scenes for the screenshot tool: each drives a fresh program to a state worth
// looking at.  Files scenes_*.cpp register theirs with OZMAILA_SCENE.

#include "support/harness.h"

#include <functional>

struct Scene {
    QString name;
    std::function<void(Harness &)> reach;
    QSize screen; // when set, the program's screen; the shot's size is the host area
    // One of the many states of a run walked step by step: rendered by the
    // screenshot tool, passed over by the tests that go through every screen.
    bool runStep = false;
};

QList<Scene> &scenes();

// The program's shown windows, the lowest first.
QList<Form *> shownForms(const Harness &h);

struct SceneRegistration {
    SceneRegistration(const QString &name, std::function<void(Harness &)> reach,
                      QSize screen = {}) {
        scenes().append({name, std::move(reach), screen});
    }
};

#define OZMAILA_SCENE_CAT2(a, b) a##b
#define OZMAILA_SCENE_CAT(a, b) OZMAILA_SCENE_CAT2(a, b)
#define OZMAILA_SCENE(...) static SceneRegistration OZMAILA_SCENE_CAT(scene_, __LINE__)(__VA_ARGS__)
