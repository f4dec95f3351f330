#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace ui::qt {

// SDL, opened when the shell first needs it rather than linked. Debian's SDL brings some
// thirty libraries with it (the sound servers' clients and their codecs among them); a game
// on a machine with neither a sound device nor a controller need not carry them, and the
// dynamic linker need not resolve them before the first picture.
struct Sdl {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_PumpEvents) PumpEvents;
    decltype(&SDL_PollEvent) PollEvent;
};

// The library for as long as someone holds it: the last holder to let go quits SDL and
// closes it. Null where it is not installed or lacks a function.
std::shared_ptr<const Sdl> OpenSdl();

// Whether SDL is open at the moment (for tests and the figures).
bool SdlIsOpen();

}  // namespace ui::qt
