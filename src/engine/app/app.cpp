/*
 * Starts and ends the app, and counts suspensions, so that nested ones each need their own Resume.
 */
#include "engine/app/app.h"

App::App(const AppDevices& devices, AppOptions options)
    : AppStates(*devices.clock, options.seed), m_devices(devices), m_options(std::move(options)) {}

App::~App() {
  // Set before the states go, so code run by their destruction already sees it.
  m_quitting = true;
  DestroyStates();
}

void App::Suspend() {
  App& app = Current();
  ++app.m_suspensions;
  if (app.m_letGoOfInput) app.m_letGoOfInput();
}

void App::Resume() {
  if (IsSuspended()) --Current().m_suspensions;
}
