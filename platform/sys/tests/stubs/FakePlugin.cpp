// A stand-in optional library: masusave counts its calls and answers the mode it was given + 40.
extern "C" {
__attribute__((visibility("default"))) int fake_calls = 0;

__attribute__((visibility("default"))) int masusave(void* drawing, int mode)
{
    ++fake_calls;
    return drawing ? mode + 40 : -1;
}
}
