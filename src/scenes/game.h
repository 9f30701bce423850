#pragma once

class MainLoop;

/// Joins the layers, names every scene and template, and starts the game in `loop`.
void LaunchGame(MainLoop& loop);
