#pragma once

/// Gives every block of 128 KiB and more a mapping of its own, which goes back to the system when the block is freed.
/// Left alone, the allocator raises that bound to the largest block freed so far, so the texture pages and bitmaps
/// that come and go with the screens move into the heap, and the holes they leave there stay resident: a run's peak
/// then hung on the order in which the graphics library's threads freed their own blocks. Call it before anything
/// is allocated in earnest. False when the allocator refuses the bound; only the peak suffers, so the game goes on.
/// Other allocators than glibc's have no such bound to hold, and need nothing.
[[nodiscard]] bool KeepLargeBlocksApart();
