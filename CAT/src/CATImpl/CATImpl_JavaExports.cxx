// The native methods of the Java binding's class tovan.TovanCATJNI. The binding owns every handle that it is given.
// The object after a handle is the handle's owner, passed only to keep it from being collected during the call.

#include "CATImpl/CATImpl_Bindings.hxx"

#include <tovan/CAT_Reader.hxx>

#include <jni.h>

#include <bit>

using tovan::CAT_Reader;
using tovan::CAT_ReaderParameters;

namespace {

template <typename Object>
jlong ToHandle(Object* object)
{
    return std::bit_cast<jlong>(object);
}

CAT_ReaderParameters* ToParameters(jlong handle)
{
    return std::bit_cast<CAT_ReaderParameters*>(handle);
}

CAT_Reader* ToReader(jlong handle)
{
    return std::bit_cast<CAT_Reader*>(handle);
}

void ThrowNullPointerException(JNIEnv& java, const char* message)
{
    java.ExceptionClear();
    if (jclass exception = java.FindClass("java/lang/NullPointerException"))
        java.ThrowNew(exception, message);
}

} // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_tovan_TovanCATJNI_new_1CAT_1ReaderParameters(JNIEnv*, jclass)
{
    return ToHandle(new CAT_ReaderParameters);
}

JNIEXPORT jboolean JNICALL Java_tovan_TovanCATJNI_CAT_1ReaderParameters_1ImportHiddenObjects(JNIEnv*, jclass,
                                                                                             jlong parameters, jobject)
{
    return ToParameters(parameters)->ImportHiddenObjects();
}

JNIEXPORT jboolean JNICALL Java_tovan_TovanCATJNI_CAT_1ReaderParameters_1ImportCurvesAndPoints(JNIEnv*, jclass,
                                                                                               jlong parameters,
                                                                                               jobject)
{
    return ToParameters(parameters)->ImportCurvesAndPoints();
}

JNIEXPORT void JNICALL Java_tovan_TovanCATJNI_CAT_1ReaderParameters_1SetImportHiddenObjects(JNIEnv*, jclass,
                                                                                            jlong parameters, jobject,
                                                                                            jboolean value)
{
    ToParameters(parameters)->ImportHiddenObjects() = value != JNI_FALSE;
}

JNIEXPORT void JNICALL Java_tovan_TovanCATJNI_CAT_1ReaderParameters_1SetImportCurvesAndPoints(JNIEnv*, jclass,
                                                                                              jlong parameters, jobject,
                                                                                              jboolean value)
{
    ToParameters(parameters)->ImportCurvesAndPoints() = value != JNI_FALSE;
}

JNIEXPORT void JNICALL Java_tovan_TovanCATJNI_delete_1CAT_1ReaderParameters(JNIEnv*, jclass, jlong parameters)
{
    delete ToParameters(parameters);
}

JNIEXPORT jlong JNICALL Java_tovan_TovanCATJNI_CAT_1ReaderParameters_1SWIGUpcast(JNIEnv*, jclass, jlong parameters)
{
    return ToHandle<tovan::Base_ReaderParameters>(ToParameters(parameters));
}

JNIEXPORT jlong JNICALL Java_tovan_TovanCATJNI_new_1CAT_1Reader(JNIEnv*, jclass)
{
    return ToHandle(new CAT_Reader);
}

JNIEXPORT jlong JNICALL Java_tovan_TovanCATJNI_CAT_1Reader_1Parameters(JNIEnv*, jclass, jlong reader, jobject)
{
    return ToHandle(new CAT_ReaderParameters(ToReader(reader)->Parameters()));
}

JNIEXPORT void JNICALL Java_tovan_TovanCATJNI_CAT_1Reader_1SetParameters(JNIEnv* java, jclass, jlong reader, jobject,
                                                                         jlong parameters, jobject)
{
    if (parameters)
        ToReader(reader)->Parameters() = *ToParameters(parameters);
    else
        ThrowNullPointerException(*java, tovan::internal::CATImpl_NullParametersMessage);
}

JNIEXPORT void JNICALL Java_tovan_TovanCATJNI_delete_1CAT_1Reader(JNIEnv*, jclass, jlong reader)
{
    delete ToReader(reader);
}

JNIEXPORT jlong JNICALL Java_tovan_TovanCATJNI_CAT_1Reader_1SWIGUpcast(JNIEnv*, jclass, jlong reader)
{
    return ToHandle<tovan::Base_Reader>(ToReader(reader));
}

} // extern "C"
