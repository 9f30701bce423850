#include "engine/app/app.h"

App::App(const AppDevices& devices, AppOptions options)
    : AppStates(*devices.clock, options.seed), m_devices(devices), m_options(std::move(options)) {
  s_current = this;
}

App::~App() {
  m_quitting = true;
  DestroyStates();
  s_current = nullptr;
}

void App::Suspend() {
  ++s_current->m_suspensions;
  if (s_current->m_letGoOfInput) s_current->m_letGoOfInput();
}

void App::Resume() {
  if (IsSuspended()) --s_current->m_suspensions;
}
