#pragma once

/// The canvases, from the bottom up. Panels take ever higher orders from 0 as they are shown.
namespace SortingOrder {

constexpr int kSteering = -200;
constexpr int kPages = -100;
constexpr int kPopups = -50;

constexpr int kAbovePanels = 1'000'000'000;
constexpr int kFlights = kAbovePanels + 1;
constexpr int kTips = kAbovePanels + 2;
constexpr int kDebug = kAbovePanels + 3;
constexpr int kLoading = kAbovePanels + 4;
constexpr int kServices = kAbovePanels + 5;

}  // namespace SortingOrder
