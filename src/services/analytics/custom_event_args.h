#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One parameter of an event. Numbers travel as text too.
struct CustomEventArgs {
  std::string m_evtKey;
  std::string m_evtValue;

  CustomEventArgs() = default;
  CustomEventArgs(std::string_view key, std::string_view value) : m_evtKey(key), m_evtValue(value) {}

  std::string ToString() const { return "key = " + m_evtKey + "value" + m_evtValue; }
  bool operator==(const CustomEventArgs&) const = default;
};

/// An event's parameters, in the order they are sent.
using EventParameters = std::vector<CustomEventArgs>;

enum class LevelStatus { Undefined, Start, Complete, Fail };
