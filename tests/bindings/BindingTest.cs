using System;
using System.Runtime.InteropServices;

/// <summary>Drives the flat exports as the C# binding does.</summary>
static class BindingTest
{
    const string Library = "TovanCAT";

    delegate void ExceptionCallback(string message);
    delegate void ArgumentCallback(string message, string parameterName);
    delegate string StringCallback(string text);

    [DllImport(Library)] static extern void SWIGRegisterExceptionCallbacks_TovanCAT(
        ExceptionCallback application, ExceptionCallback arithmetic, ExceptionCallback divideByZero,
        ExceptionCallback indexOutOfRange, ExceptionCallback invalidCast, ExceptionCallback invalidOperation,
        ExceptionCallback io, ExceptionCallback nullReference, ExceptionCallback outOfMemory,
        ExceptionCallback overflow, ExceptionCallback system);
    [DllImport(Library)] static extern void SWIGRegisterExceptionArgumentCallbacks_TovanCAT(
        ArgumentCallback argument, ArgumentCallback argumentNull, ArgumentCallback argumentOutOfRange);
    [DllImport(Library)] static extern void SWIGRegisterStringCallback_TovanCAT(StringCallback callback);
    [DllImport(Library)] static extern IntPtr CSharp_tovan_new_CAT_ReaderParameters();
    [DllImport(Library)] static extern uint CSharp_tovan_CAT_ReaderParameters_ImportHiddenObjects(IntPtr handle);
    [DllImport(Library)] static extern uint CSharp_tovan_CAT_ReaderParameters_ImportCurvesAndPoints(IntPtr handle);
    [DllImport(Library)]
    static extern void CSharp_tovan_CAT_ReaderParameters_SetImportHiddenObjects(IntPtr handle, uint value);
    [DllImport(Library)]
    static extern void CSharp_tovan_CAT_ReaderParameters_SetImportCurvesAndPoints(IntPtr handle, uint value);
    [DllImport(Library)] static extern void CSharp_tovan_delete_CAT_ReaderParameters(IntPtr handle);
    [DllImport(Library)] static extern IntPtr CSharp_tovan_CAT_ReaderParameters_SWIGUpcast(IntPtr handle);
    [DllImport(Library)] static extern IntPtr CSharp_tovan_new_CAT_Reader();
    [DllImport(Library)] static extern IntPtr CSharp_tovan_CAT_Reader_Parameters(IntPtr reader);
    [DllImport(Library)] static extern void CSharp_tovan_CAT_Reader_SetParameters(IntPtr reader, IntPtr parameters);
    [DllImport(Library)] static extern void CSharp_tovan_delete_CAT_Reader(IntPtr reader);
    [DllImport(Library)] static extern IntPtr CSharp_tovan_CAT_Reader_SWIGUpcast(IntPtr reader);

    static Exception pending;

    // Fields, so that the collector leaves them alone while the library holds them.
    static readonly ExceptionCallback Other = message => pending = new Exception(message);
    static readonly ArgumentCallback OtherArgument = (message, name) => pending = new ArgumentException(message, name);
    static readonly ArgumentCallback Null = (message, name) => pending = new ArgumentNullException(name, message);
    static readonly StringCallback Text = text => text;

    static void Expect(bool condition, string what)
    {
        if (!condition)
            throw new Exception("Expected " + what);
    }

    static void ExpectFlags(IntPtr reader, uint hiddenObjects, uint curvesAndPoints)
    {
        IntPtr parameters = CSharp_tovan_CAT_Reader_Parameters(reader);
        Expect(CSharp_tovan_CAT_ReaderParameters_ImportHiddenObjects(parameters) == hiddenObjects, "hidden objects");
        Expect(CSharp_tovan_CAT_ReaderParameters_ImportCurvesAndPoints(parameters) == curvesAndPoints, "curves");
        CSharp_tovan_delete_CAT_ReaderParameters(parameters);
    }

    static void SharesParameters(IntPtr reader)
    {
        IntPtr parameters = CSharp_tovan_new_CAT_ReaderParameters();
        Expect(CSharp_tovan_CAT_ReaderParameters_SWIGUpcast(parameters) == parameters, "the same parameters handle");
        CSharp_tovan_CAT_Reader_SetParameters(reader, parameters);
        ExpectFlags(reader, 0, 0);
        CSharp_tovan_CAT_ReaderParameters_SetImportHiddenObjects(parameters, 256);
        ExpectFlags(reader, 1, 0);
        CSharp_tovan_CAT_ReaderParameters_SetImportCurvesAndPoints(parameters, 1);
        CSharp_tovan_delete_CAT_ReaderParameters(parameters);
        ExpectFlags(reader, 1, 1);
    }

    static void RefusesNullParameters(IntPtr reader)
    {
        Expect(pending == null, "no exception so far");
        CSharp_tovan_CAT_Reader_SetParameters(reader, IntPtr.Zero);
        var raised = pending as ArgumentNullException;
        Expect(raised != null && raised.ParamName == null, "an ArgumentNullException without a name");
        Expect(raised.Message == "tovan::CAT_ReaderParameters & is null", "the message");
        ExpectFlags(reader, 1, 1);
    }

    static void Main()
    {
        SWIGRegisterExceptionCallbacks_TovanCAT(
            Other, Other, Other, Other, Other, Other, Other, Other, Other, Other, Other);
        SWIGRegisterExceptionArgumentCallbacks_TovanCAT(OtherArgument, Null, OtherArgument);
        SWIGRegisterStringCallback_TovanCAT(Text);

        IntPtr reader = CSharp_tovan_new_CAT_Reader();
        Expect(CSharp_tovan_CAT_Reader_SWIGUpcast(reader) == reader, "the same reader handle");
        SharesParameters(reader);
        RefusesNullParameters(reader);
        CSharp_tovan_delete_CAT_Reader(reader);
        CSharp_tovan_delete_CAT_Reader(IntPtr.Zero);
        CSharp_tovan_delete_CAT_ReaderParameters(IntPtr.Zero);
    }
}
