/*
 * Loads a converter plug-in by name at run time and returns the factory it creates.
 * Base_LoadPlugin has FindEntryPoint open the library and look up the exported function, then
 * calls that function and takes ownership of its result. A library that does not open, or lacks
 * the function, ends in a Base_Exception.
 */
#include <tovan/base/Base_Exception.hxx>
#include <tovan/reader/Base_ConverterExportedFactory.hxx>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace tovan {
namespace {

using EntryPoint = Base_ConverterExportedFactory* (*)();

constexpr const char* EntryPointName = "CreateConverterFactory";

[[noreturn]] void FailToLoad(const std::string& name, const std::string& reason)
{
    throw Base_Exception("Failed to load the plug-in " + name + ": " + reason);
}

#ifdef _WIN32
EntryPoint FindEntryPoint(const std::string& name)
{
    const HMODULE library = LoadLibraryA((name + ".dll").c_str());
    if (!library)
        FailToLoad(name, "error " + std::to_string(GetLastError()));
    return reinterpret_cast<EntryPoint>(GetProcAddress(library, EntryPointName));
}
#else
EntryPoint FindEntryPoint(const std::string& name)
{
    // The name "Foo" opens libFoo.so. The handle is not closed, so the factory's code stays
    // loaded.
    void* library = dlopen(("lib" + name + ".so").c_str(), RTLD_LAZY);
    if (!library)
        FailToLoad(name, dlerror());
    return reinterpret_cast<EntryPoint>(dlsym(library, EntryPointName));
}
#endif

} // namespace

Base_ConverterExportedFactory::~Base_ConverterExportedFactory() = default;

std::unique_ptr<Base_ConverterExportedFactory> Base_LoadPlugin(const std::string& name)
{
    const EntryPoint createFactory = FindEntryPoint(name);
    // Both versions of FindEntryPoint return null for a missing symbol.
    if (!createFactory)
        FailToLoad(name, std::string("it does not export ") + EntryPointName);
    return std::unique_ptr<Base_ConverterExportedFactory>(createFactory());
}

} // namespace tovan
