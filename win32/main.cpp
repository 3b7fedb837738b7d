// Ostrel on Windows: the calculator dialog on the real Win32 controls.
#include "COstrelApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    static ostrel::win32::COstrelApp app;
    return app.InitInstance();
}
