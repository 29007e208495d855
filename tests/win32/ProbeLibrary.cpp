// A library of no use but to be found, or not, beside a test program.
extern "C" __declspec(dllexport) int ZelProbe()
{
    return 1;
}
