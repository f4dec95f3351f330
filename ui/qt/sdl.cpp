/*
 * Opens SDL at run time and shares one copy of its function table among all holders. OpenSdl()
 * hands out the live table if there is one, or else loads the library, resolves the functions and
 * keeps only a weak reference. The mutex guards that reference, and the table's deleter shuts the
 * library down.
 */
#include "ui/qt/sdl.h"

#include <mutex>

#include <dlfcn.h>

namespace ui::qt {
namespace {

void* OpenLibrary() {
    // The soname: the development package's plain libSDL2.so need not be installed.
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2-2.0.so", "libSDL2.so"}) {
        if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return library;
    }
    return nullptr;
}
void* Symbol(void* library, const char* name) {
    return dlsym(library, name);
}
void CloseLibrary(void* library) {
    dlclose(library);
}

struct Loaded : Sdl {
    void* library = nullptr;
};

// F comes from the field passed in, so each address is cast to the signature declared in Sdl.
template <typename F>
bool Take(void* library, const char* name, F& into) {
    into = reinterpret_cast<F>(Symbol(library, name));
    return into != nullptr;
}

std::mutex gate;
// Weak, so that this variable alone does not keep the library open.
std::weak_ptr<const Sdl> current;

}  // namespace

std::shared_ptr<const Sdl> OpenSdl() {
    const std::lock_guard<std::mutex> lock(gate);
    if (auto held = current.lock()) return held;
    void* library = OpenLibrary();
    if (library == nullptr) return nullptr;
    auto sdl = std::make_unique<Loaded>();
    sdl->library = library;
    // The chain stops at the first missing function, leaving the later fields unset; the table is
    // then thrown away whole.
    const bool all =
        Take(library, "SDL_InitSubSystem", sdl->InitSubSystem) &&
        Take(library, "SDL_QuitSubSystem", sdl->QuitSubSystem) &&
        Take(library, "SDL_WasInit", sdl->WasInit) && Take(library, "SDL_Quit", sdl->Quit) &&
        Take(library, "SDL_SetHint", sdl->SetHint) &&
        Take(library, "SDL_OpenAudioDevice", sdl->OpenAudioDevice) &&
        Take(library, "SDL_CloseAudioDevice", sdl->CloseAudioDevice) &&
        Take(library, "SDL_PauseAudioDevice", sdl->PauseAudioDevice) &&
        Take(library, "SDL_GetCurrentAudioDriver", sdl->GetCurrentAudioDriver) &&
        Take(library, "SDL_GameControllerOpen", sdl->GameControllerOpen) &&
        Take(library, "SDL_GameControllerClose", sdl->GameControllerClose) &&
        Take(library, "SDL_JoystickGetDeviceInstanceID", sdl->JoystickGetDeviceInstanceID) &&
        Take(library, "SDL_PumpEvents", sdl->PumpEvents) &&
        Take(library, "SDL_PollEvent", sdl->PollEvent);
    if (!all) {
        CloseLibrary(library);
        return nullptr;
    }
    // The deleter must turn the pointer back into Loaded, which holds the library handle. Quit has
    // to run before the library is closed, since the function pointers lead into it.
    std::shared_ptr<const Sdl> held(sdl.release(), [](const Sdl* s) {
        const auto* loaded = static_cast<const Loaded*>(s);
        // Only where nothing else in the process (a test's virtual controller, say) still
        // has a part of SDL running.
        if (loaded->WasInit(0) == 0) loaded->Quit();
        CloseLibrary(loaded->library);
        delete loaded;
    });
    current = held;
    return held;
}

bool SdlIsOpen() {
    const std::lock_guard<std::mutex> lock(gate);
    return !current.expired();
}

}  // namespace ui::qt
