package tovan;

/** Drives the flat exports as the Java binding does. Its argument is the path of the library. */
public class TovanCATJNI {
    static native long new_CAT_ReaderParameters();
    static native boolean CAT_ReaderParameters_ImportHiddenObjects(long parameters, Object owner);
    static native boolean CAT_ReaderParameters_ImportCurvesAndPoints(long parameters, Object owner);
    static native void CAT_ReaderParameters_SetImportHiddenObjects(long parameters, Object owner, boolean value);
    static native void CAT_ReaderParameters_SetImportCurvesAndPoints(long parameters, Object owner, boolean value);
    static native void delete_CAT_ReaderParameters(long parameters);
    static native long CAT_ReaderParameters_SWIGUpcast(long parameters);
    static native long new_CAT_Reader();
    static native long CAT_Reader_Parameters(long reader, Object owner);
    static native void CAT_Reader_SetParameters(long reader, Object readerOwner, long parameters, Object owner);
    static native void delete_CAT_Reader(long reader);
    static native long CAT_Reader_SWIGUpcast(long reader);

    static void expectFlags(long reader, boolean hiddenObjects, boolean curvesAndPoints) {
        long parameters = CAT_Reader_Parameters(reader, null);
        assert CAT_ReaderParameters_ImportHiddenObjects(parameters, null) == hiddenObjects;
        assert CAT_ReaderParameters_ImportCurvesAndPoints(parameters, null) == curvesAndPoints;
        delete_CAT_ReaderParameters(parameters);
    }

    static void sharesParameters(long reader) {
        long parameters = new_CAT_ReaderParameters();
        assert CAT_ReaderParameters_SWIGUpcast(parameters) == parameters;
        CAT_Reader_SetParameters(reader, null, parameters, null);
        expectFlags(reader, false, false);
        CAT_ReaderParameters_SetImportHiddenObjects(parameters, null, true);
        expectFlags(reader, true, false);
        CAT_ReaderParameters_SetImportCurvesAndPoints(parameters, null, true);
        delete_CAT_ReaderParameters(parameters);
        expectFlags(reader, true, true);
    }

    static void refusesNullParameters(long reader) {
        try {
            CAT_Reader_SetParameters(reader, null, 0, null);
            throw new AssertionError("null parameters were taken");
        } catch (NullPointerException expected) {
            assert expected.getMessage().equals("tovan::CAT_ReaderParameters & is null");
        }
        expectFlags(reader, true, true);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        long reader = new_CAT_Reader();
        assert CAT_Reader_SWIGUpcast(reader) == reader;
        sharesParameters(reader);
        refusesNullParameters(reader);
        delete_CAT_Reader(reader);
        delete_CAT_Reader(0);
        delete_CAT_ReaderParameters(0);
    }
}
