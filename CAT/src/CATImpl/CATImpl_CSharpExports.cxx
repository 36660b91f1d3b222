// The functions that the C# binding calls through P/Invoke. It owns every handle that it is given.

#include "CATImpl/CATImpl_Bindings.hxx"

#include <tovan/CAT_Reader.hxx>

using tovan::CAT_Reader;
using tovan::CAT_ReaderParameters;

namespace {

// Each callback leaves a pending exception, which the binding throws when the call returns.
using ExceptionCallback = void (*)(const char* message);
using ArgumentCallback = void (*)(const char* message, const char* parameterName);
using StringCallback = char* (*)(const char* text);

//! Of the callbacks that the binding registers, the only one that any export needs.
std::atomic<ArgumentCallback> ArgumentNullCallback = nullptr;

} // namespace

extern "C" {

TOVAN_CAT_API void SWIGRegisterExceptionCallbacks_TovanCAT(ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                                           ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                                           ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                                           ExceptionCallback, ExceptionCallback)
{}

TOVAN_CAT_API void SWIGRegisterExceptionArgumentCallbacks_TovanCAT(ArgumentCallback /*argument*/,
                                                                   ArgumentCallback argumentNull,
                                                                   ArgumentCallback /*argumentOutOfRange*/)
{
    ArgumentNullCallback = argumentNull;
}

TOVAN_CAT_API void SWIGRegisterStringCallback_TovanCAT(StringCallback) {}

TOVAN_CAT_API CAT_ReaderParameters* CSharp_tovan_new_CAT_ReaderParameters()
{
    return new CAT_ReaderParameters;
}

TOVAN_CAT_API unsigned CSharp_tovan_CAT_ReaderParameters_ImportHiddenObjects(const CAT_ReaderParameters* parameters)
{
    return parameters->ImportHiddenObjects();
}

TOVAN_CAT_API unsigned CSharp_tovan_CAT_ReaderParameters_ImportCurvesAndPoints(const CAT_ReaderParameters* parameters)
{
    return parameters->ImportCurvesAndPoints();
}

TOVAN_CAT_API void CSharp_tovan_CAT_ReaderParameters_SetImportHiddenObjects(CAT_ReaderParameters* parameters,
                                                                            unsigned value)
{
    parameters->ImportHiddenObjects() = value != 0;
}

TOVAN_CAT_API void CSharp_tovan_CAT_ReaderParameters_SetImportCurvesAndPoints(CAT_ReaderParameters* parameters,
                                                                              unsigned value)
{
    parameters->ImportCurvesAndPoints() = value != 0;
}

TOVAN_CAT_API void CSharp_tovan_delete_CAT_ReaderParameters(CAT_ReaderParameters* parameters)
{
    delete parameters;
}

TOVAN_CAT_API tovan::Base_ReaderParameters*
CSharp_tovan_CAT_ReaderParameters_SWIGUpcast(CAT_ReaderParameters* parameters)
{
    return parameters;
}

TOVAN_CAT_API CAT_Reader* CSharp_tovan_new_CAT_Reader()
{
    return new CAT_Reader;
}

TOVAN_CAT_API CAT_ReaderParameters* CSharp_tovan_CAT_Reader_Parameters(const CAT_Reader* reader)
{
    return new CAT_ReaderParameters(reader->Parameters());
}

TOVAN_CAT_API void CSharp_tovan_CAT_Reader_SetParameters(CAT_Reader* reader, const CAT_ReaderParameters* parameters)
{
    if (parameters)
        reader->Parameters() = *parameters;
    else if (const ArgumentCallback raise = ArgumentNullCallback)
        raise(tovan::internal::CATImpl_NullParametersMessage, nullptr);
}

TOVAN_CAT_API void CSharp_tovan_delete_CAT_Reader(CAT_Reader* reader)
{
    delete reader;
}

TOVAN_CAT_API tovan::Base_Reader* CSharp_tovan_CAT_Reader_SWIGUpcast(CAT_Reader* reader)
{
    return reader;
}

} // extern "C"
