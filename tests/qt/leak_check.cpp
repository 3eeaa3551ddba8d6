// Starts Qt on the platform that the environment names, as the program does, and with an argument
// also leaks an allocation of its own. In the sanitizer build, what Qt itself keeps until the
// process ends must pass, and this leak must still be reported.
#include <QGuiApplication>

namespace {

[[gnu::noinline]] void LeakAnAllocationOfOurs() {
  int* volatile leaked = new int[16];
  leaked[0] = 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QGuiApplication application(argc, argv);
  if (argc > 1) LeakAnAllocationOfOurs();
  return 0;
}
