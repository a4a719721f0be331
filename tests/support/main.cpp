#include <QCoreApplication>
#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// A damaged file may ask for more memory than there is. The plain allocator refuses such a request and Qt's containers
// carry on without it, which the tests of damaged files rely on; the sanitizer's allocator would stop the run instead.
// Seen by the sanitizer's library only if exported.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
