#pragma once

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// Tells how the device reaches the internet.
class NetworkProbe {
 public:
  virtual ~NetworkProbe() = default;
  virtual Reachability Current() const = 0;
};

/// The device's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Vibrate(int milliseconds, int intensity) = 0;
  virtual void Cancel() = 0;
};
