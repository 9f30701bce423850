#pragma once

/// Every object of the arena's pools is either in play or waiting in its pool, and no waiting one is lent twice.
void ExpectEveryPooledObjectOnce();
