#pragma once

class App;

/// Joins the layers, names every scene and template, and starts the game in `app`.
void LaunchGame(App& app);
