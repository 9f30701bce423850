#pragma once

/// Gives the save store and the platform services their way to the player record. Call it once, before launch.
void InstallPlayerRecord();
